#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VelmoraSDKSlim {

// One multicast ad callback of a holder. Unlike an engine event it can be copied into another holder, which
// is how every request starts with the global subscribers of that moment. A subscriber that gives its
// lifetime token is skipped once it is destroyed, even in copies made before.
template <class... Args>
class AdCallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // A null callback adds nothing. Returns an id for Remove (0 for nothing added).
    unsigned long long Add(Callback callback) { return Insert(std::move(callback), {}, false); }
    // Skipped once the owner of `lifetime` is gone.
    unsigned long long Add(Callback callback, std::weak_ptr<const void> lifetime) {
        return Insert(std::move(callback), std::move(lifetime), true);
    }
    void Remove(unsigned long long id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void ReplaceWith(const AdCallbackList& other) { m_Entries = other.m_Entries; }
    void Append(const AdCallbackList& other) {
        m_Entries.insert(m_Entries.end(), other.m_Entries.begin(), other.m_Entries.end());
    }
    bool IsEmpty() const { return m_Entries.empty(); }
    std::size_t Count() const { return m_Entries.size(); }

    // Calls every callback once, in the order added; callbacks added or removed meanwhile wait for the next.
    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = m_Entries;
        for (const Entry& entry : snapshot) {
            if (entry.tracksLifetime && entry.lifetime.expired()) continue;
            entry.callback(args...);
        }
    }

private:
    unsigned long long Insert(Callback callback, std::weak_ptr<const void> lifetime, bool tracksLifetime) {
        if (!callback) return 0;
        const unsigned long long id = ++s_LastId;
        m_Entries.push_back({id, std::move(callback), std::move(lifetime), tracksLifetime});
        return id;
    }

    struct Entry {
        unsigned long long id;
        Callback callback;
        std::weak_ptr<const void> lifetime;
        bool tracksLifetime;
    };

    static inline unsigned long long s_LastId = 0;
    std::vector<Entry> m_Entries;
};

}  // namespace VelmoraSDKSlim

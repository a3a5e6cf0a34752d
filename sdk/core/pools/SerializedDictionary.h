#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace VelmoraSDKSlim {

// A dictionary that keeps its pairs in insertion order (the order pools are built in) and that a settings or
// scene file can store as two parallel lists, `keyData` and `valueData`.
template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    std::vector<K> keyData;
    std::vector<V> valueData;

    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        m_Entries.emplace_back(key, V{});
        return m_Entries.back().second;
    }
    V* Find(const K& key) {
        auto it =
            std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<SerializedDictionary*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    void Clear() { m_Entries.clear(); }
    std::size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Before storing: the lists mirror the pairs in order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const Entry& entry : m_Entries) {
            keyData.push_back(entry.first);
            valueData.push_back(entry.second);
        }
    }
    // After reading: the pairs are rebuilt from the lists; a repeated key keeps the later value, and a key
    // without a value is dropped.
    void OnAfterDeserialize() {
        Clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i)
            (*this)[keyData[i]] = valueData[i];
    }

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("keyData", keyData);
        visitor("valueData", valueData);
    }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace VelmoraSDKSlim

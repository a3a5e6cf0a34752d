#pragma once

#include <string>
#include <string_view>

namespace VelmoraSDKSlim {

// A remote value with its key and default. The base keeps the value in memory; the concrete holders below
// keep it in the preference store under the key, so it survives restarts and works offline.
template <class T>
class FirebaseGenericValueType {
public:
    FirebaseGenericValueType(std::string i_Key, T i_DefaultValue)
        : Key(std::move(i_Key)), m_DefaultValue(std::move(i_DefaultValue)) {}
    virtual ~FirebaseGenericValueType() = default;

    virtual T Value() const { return m_Value; }
    virtual void SetValue(T value) { m_Value = std::move(value); }

    // Changes the default; with `i_UpdateValue` the value itself too.
    void SetToDefaultValue(T i_DefaultValue, bool i_UpdateValue) {
        m_DefaultValue = i_DefaultValue;
        if (i_UpdateValue) SetValue(std::move(i_DefaultValue));
    }

    std::string Key;
    T m_DefaultValue;

private:
    T m_Value{};
};

class FirebaseStringValue : public FirebaseGenericValueType<std::string> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    std::string Value() const override;
    void SetValue(std::string value) override;
};

class FirebaseIntValue : public FirebaseGenericValueType<int> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    int Value() const override;
    void SetValue(int value) override;
};

class FirebaseFloatValue : public FirebaseGenericValueType<float> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    float Value() const override;
    void SetValue(float value) override;
};

// Stored as the integer 1 or 0; only a stored 1 reads as true.
class FirebaseBoolValue : public FirebaseGenericValueType<bool> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    bool Value() const override;
    void SetValue(bool value) override;
};

}  // namespace VelmoraSDKSlim

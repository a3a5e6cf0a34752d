#pragma once

namespace VelmoraSDKSlim {

// What every single-instance manager offers whatever its type: a per-instance switch for its diagnostics.
class ISingelton {
public:
    virtual ~ISingelton() = default;

    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool value) = 0;
};

}  // namespace VelmoraSDKSlim

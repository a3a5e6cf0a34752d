#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonUtility.h"

namespace VelmoraSDKSlim {

// A block of game data whose fields can be overwritten from a JSON text, for example one delivered as a
// remote string: it starts from the game's own configuration, and a text changes only the fields it names.
// A text that cannot be read (not JSON, a field of the wrong type) changes nothing; the caller is not told,
// the engine's log is. Derive through `GameDataRemoteSettings<Derived>`, which reads and writes the fields
// the derived block lists with VisitFields.
class GameDataRemoteSettingsBase {
public:
    virtual ~GameDataRemoteSettingsBase() = default;

    // Fills the fields from the game's own configuration.
    virtual void LoadFromGameConfiguration() = 0;
    // The game's configuration, then the text over it when there is one. The callback is not kept.
    virtual void Init(std::optional<std::string_view> i_JsonString,
                      std::function<void()> i_OnValueChangedCallback);
    virtual void SetJson(std::string_view i_JsonString);
    // The fields as indented JSON; setting it reads the text as SetJson does.
    virtual std::string SettingsJsonParsedPretty() const;
    virtual void SetSettingsJsonParsedPretty(std::string_view i_JsonString);

    // The fields as compact JSON.
    std::string SettingsJsonParsedNonPretty() const;

protected:
    GameDataRemoteSettingsBase() = default;
    GameDataRemoteSettingsBase(const GameDataRemoteSettingsBase&) = default;
    GameDataRemoteSettingsBase& operator=(const GameDataRemoteSettingsBase&) = default;

    // Overwrites the fields the text names, all or none.
    virtual engine::JsonResult OverwriteFields(std::string_view json) = 0;
    virtual std::string FieldsJson(bool pretty) const = 0;
};

// Reads and writes the fields `Derived` lists with VisitFields (see engine/json/JsonRecord.h).
template <class Derived>
class GameDataRemoteSettings : public GameDataRemoteSettingsBase {
protected:
    engine::JsonResult OverwriteFields(std::string_view json) final {
        return engine::FromJsonOverwrite(json, static_cast<Derived&>(*this));
    }
    std::string FieldsJson(bool pretty) const final {
        return engine::ToJson(static_cast<const Derived&>(*this), pretty);
    }
};

}  // namespace VelmoraSDKSlim

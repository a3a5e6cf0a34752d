/*
 * Layers JSON text over a block's configured values and writes the fields back out as JSON. Init
 * and the pretty setter both go through SetJson, while the derived class supplies the field
 * access.
 */
#include "sdk/remote/GameDataRemoteSettingsBase.h"

#include "engine/core/TypeName.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

void GameDataRemoteSettingsBase::Init(std::optional<std::string_view> i_JsonString,
                                      std::function<void()> /*i_OnValueChangedCallback*/) {
    // Loaded first, so fields the text does not name keep their configured values. A later SetJson
    // works on the current fields instead.
    LoadFromGameConfiguration();
    if (i_JsonString) SetJson(*i_JsonString);
}

void GameDataRemoteSettingsBase::SetJson(std::string_view i_JsonString) {
    const engine::JsonResult read = OverwriteFields(i_JsonString);
    // Without a running engine there is no log to write to, so a failed read passes silently.
    if (read || !engine::Engine::HasInstance()) return;
    engine::Engine::Get().log().Warning("Remote settings " + engine::DottedTypeName(typeid(*this)) +
                                        " kept their values: " + read.Error());
}

std::string GameDataRemoteSettingsBase::SettingsJsonParsedPretty() const {
    return FieldsJson(true);
}

void GameDataRemoteSettingsBase::SetSettingsJsonParsedPretty(std::string_view i_JsonString) {
    SetJson(i_JsonString);
}

std::string GameDataRemoteSettingsBase::SettingsJsonParsedNonPretty() const {
    return FieldsJson(false);
}

}  // namespace VelmoraSDKSlim

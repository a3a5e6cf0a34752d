#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "sdk/core/utils/ResourcesObject.h"

namespace engine {
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace VelmoraSDKSlim {

class Utils {
public:
    // What the last CopyFolder copied: files written and folders below the source.
    static inline int CopiedFiles = 0;
    static inline int CopiedFolders = 0;
    // The sources the last MuteAllAudioSources silenced.
    static inline std::vector<engine::Ref<engine::AudioSource>> m_AudioSources;

    // Store pages. Nothing opens for an empty id; the App Store id has no use on this platform.
    static void OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);
    static void OpenCrossPromoUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);
    // "market://details?id=<id>", or "" for an empty id.
    static std::string GetUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);

    static void QuitApplication();

    // Where a world position (seen by the main camera) or a screen point lies on an overlay canvas, as a
    // position for the canvas's elements: overlay canvases lay out in screen pixels, so the point is taken
    // into the canvas's rectangle and back out through its transform. A world point with no main camera
    // gives the origin.
    static glm::vec3 WorldToUISpace(const engine::ui::Canvas& parentCanvas, const glm::vec3& worldPos);
    static glm::vec3 ScreenToUISpace(const engine::ui::Canvas& parentCanvas, const glm::vec2& i_ScreenPos);

    // Silences every playing, unmuted source while a full-screen ad covers the game, and gives them their
    // sound back afterwards. Sources muted before (by the player's settings) stay muted.
    static void MuteAllAudioSources();
    static void UnMuteAllAudioSources();

    template <engine::NamedEnum E>
    static constexpr std::size_t GetEnumLength(E = {}) {
        return engine::EnumCount<E>();
    }
    static void ToggleBool(bool& value) { value = !value; }
    // The name of the calling function.
    static std::string GetFuncName(std::source_location i_Location = std::source_location::current()) {
        return i_Location.function_name();
    }

    // Removes the empty entries (null pointers, engine::Refs whose target is destroyed), keeping the order.
    template <class List>
    static void ClearNullInList(List& i_List) {
        for (std::size_t i = i_List.size(); i-- > 0;) {
            if (!i_List[i]) i_List.erase(i_List.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Creates the map when there is none, then empties it.
    template <class Map>
    static void InitAndClearDic(std::optional<Map>& i_SortedList) {
        if (!i_SortedList) i_SortedList.emplace();
        i_SortedList->clear();
    }
    // Removes the entries whose value is empty.
    template <class Map>
    static void ClearNullInDic(Map& i_Dictionary) {
        std::erase_if(i_Dictionary, [](const auto& entry) { return !entry.second; });
    }

    // Deletes a file or a whole folder given relative to the app's data folder. A path that would reach
    // outside the folder, or the folder itself, is refused. True when something was deleted; errors are
    // logged and give false.
    static bool RemoveFileOrDirectoryRelativePath(std::string_view i_Path);
    // Copies a folder with everything below it, counting CopiedFiles and CopiedFolders anew. Existing files
    // are replaced only with i_Overwrite; i_Debug logs every file copied. False when anything failed.
    static bool CopyFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& destFolder,
                           bool i_Debug, bool i_Overwrite);
    // Copies one file, creating the target folder first. False when nothing was copied.
    static bool CopyFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile,
                         bool i_Overwrite);

    // Instantiates the named template into the active scene; null (logged) when it is unknown.
    static engine::GameObject* InstantiateResourcesObject(const ResourcesObject& i_Object);

private:
    static bool CopyFolderContents(const std::filesystem::path& sourceFolder,
                                   const std::filesystem::path& destFolder, bool i_Debug, bool i_Overwrite);
};

}  // namespace VelmoraSDKSlim

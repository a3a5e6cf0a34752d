#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/records/KIV_Data.h"
#include "crosspromo/service/Ad_Details_Loaded.h"
#include "crosspromo/service/KIV_Settings_Data.h"
#include "engine/core/Component.h"
#include "engine/net/RequestLimits.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

namespace kiv {

// The cross-promotion service. Each time it is enabled it downloads, one after another, this game's remote
// settings, its creative group, its more-games group and the catalogue of the studio's apps, keeps the four
// in the local settings file, and from then on prepares ads on request: the next app of a rotation kept in
// the preference store, one of its numbered creatives at random, its icon and, for the video interstitial,
// its video downloaded into the data folder.
class KIV_Settings : public engine::Component {
public:
    // The last progress label or error text of the start-up.
    std::string error_;
    // "none" until the start-up ends, then "true" when all four files are in, "false" after a failure.
    std::string isInitializing = "none";
    // The settings asset, loaded when the component is enabled (cached for the whole run).
    const KIV_Settings_Data* kIV_Settings_ = nullptr;
    // The start-up has completed and the local file was written and read back.
    bool isInitialized = false;
    // The creative image downloaded last.
    std::shared_ptr<const engine::Texture> texture_;
    // The four records as the start-up parses them.
    KIV_Data kIV_Data_;
    // Ready more-games ads, oldest first.
    std::deque<Ad_Details_Loaded> moreGames_Ads;
    int maxLimit_IconCached_Ads = 5;
    // Which of the two local files the next interstitial video goes to.
    int IntVideo_AdsCount = 0;
    // The video interstitial's download: Loading while one runs, Loaded once it ended either way.
    AdStatus intAdStatus = AdStatus::None;
    // The record read back from the local file; every later look-up reads it.
    std::optional<KIV_Data> file_Data_Loaded;
    // The app names of the creative and more-games groups for this platform, this game left out.
    std::vector<std::string> targeted_Apps;
    std::vector<std::string> moreGames_Apps;
    // The first of targeted_Apps: the app ShowNewGameAd promotes.
    std::string newGame;

    // What one request may cost: the catalogue's text files and icons, and interstitial videos, which are
    // larger. The time-outs are the transport's; the service adds none of its own.
    engine::net::RequestLimits fileLimits;
    engine::net::RequestLimits videoLimits = {10.0, 120.0, 64u * 1024u * 1024u, 5};

    std::string GetVersion() const;
    std::string GetGameName() const;
    // The remote settings of the local file; before the start-up completes, those an earlier run left.
    std::optional<RemoteSettings_KIV> GetRemoteSettings();
    // The record the local file holds, or nothing.
    std::optional<KIV_Data> GetData_KIV() const;
    bool CanAdsShow() const;

    // Prepares the next ad of the rotation, for `VideoNative` or `VideoInterstitial`, and hands it over.
    void GetAdDetails(CreativeType creativeType, OnAdCached onAdCached);
    // Prepares an ad of the named app.
    void GetCustomAdKIV(std::string_view gameName, CreativeType creativeType, OnAdCached onAdCached);
    // Takes the oldest ready more-games ad; as `VideoNative` its video points into the native-video folder.
    std::optional<Ad_Details_Loaded> GetAdDetailsMG(CreativeType creativeType);
    // Fills the more-games cache one app at a time; it repeats itself for as long as the component lives.
    void CacheAllAds();

    // An app's store page; without `app` it is looked up by name in the catalogue. "" when there is none.
    std::string GetGameURL(std::string_view gameName, const AppData_Struct* app = nullptr) const;
    // This game's own store page once the start-up completed, else "".
    std::string GetRateGameLink() const;
    void ShowNewGameAd();
    std::string GetNewGameAdLink() const;

    // Where the service's requests go: the settings' base URL, or the shipped sample tree when it is empty.
    std::string BaseUrl() const;

protected:
    void OnEnable() override;
    // Disabling stops the downloads under way, so none of them holds the next ones back.
    void OnDisable() override;

private:
    engine::Coroutine RunStartupChain();
    // Downloads one of the four files into `text`; on failure `text` stays empty and the start-up is failed.
    engine::Coroutine LoadFile(std::string label, std::optional<std::string> path,
                               std::optional<std::string>& text);
    // Parses one of the four files onto a fresh record; a failure fails the start-up.
    template <class Record>
    bool ReadDataFiles(const std::string& text, std::string_view label, Record& record);
    bool WriteAndReadBackLocalFile();
    void FailStartup(std::string text);

    bool IsAdValid(const std::vector<std::string>& creativesList, std::string_view playerPref_);
    void CacheAd(CreativeType creativeType, std::deque<Ad_Details_Loaded>* adList,
                 const std::vector<std::string>& targetGroupList, std::string_view playerPref_,
                 const OnAdCached& onAdCached);
    void LoadCreativeAD(const AppData_Struct& gameId, CreativeType creativeType,
                        std::deque<Ad_Details_Loaded>* adList, const OnAdCached& onAdCached);
    const AppData_Struct* FindApp(std::string_view name) const;
    std::string CreativeUrl(CreativeType type, const Ad_Details_Loaded& ad, std::string_view extension) const;

    // The timed sequences of an ad's downloads. The ones taking `ad` by reference run nested in a sequence
    // that owns it.
    engine::Coroutine LoadImage(Ad_Details_Loaded ad, CreativeType creativeType,
                                std::deque<Ad_Details_Loaded>* adList, OnAdCached onAdCached);
    engine::Coroutine DownloadIcon(Ad_Details_Loaded& ad, CreativeType creativeType);
    engine::Coroutine DownloadVideo(Ad_Details_Loaded& ad, CreativeType creativeType);
    engine::Coroutine DownloadImageAndVideo(Ad_Details_Loaded ad, CreativeType creativeType,
                                            OnAdCached onAdCached);

    // More-games icons still downloading: they count toward the cache's limit.
    int m_MoreGamesInFlight = 0;
    // The interstitial video under way; stopped with the component, so that it cannot write its file later.
    engine::net::WebRequest m_VideoDownload;
};

}  // namespace kiv

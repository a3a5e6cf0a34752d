// The ad preparation of the cross-promotion service: rotations, creative choice and downloads.
#include <chrono>
#include <future>
#include <system_error>

#include "crosspromo/service/Constants.h"
#include "crosspromo/service/ContentPaths.h"
#include "crosspromo/service/KIV_Settings.h"
#include "crosspromo/service/TransportError.h"
#include "engine/content/ImageDecoder.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/EnumNames.h"

namespace kiv {

namespace {
engine::Logger& Log() {
    return engine::Engine::Get().log();
}

std::string TypeName(CreativeType type) {
    return std::string(engine::EnumName(type));
}

// The interstitial's download, and the two playable copies it alternates between, in the data folder.
std::filesystem::path InterstitialFile(std::string_view suffix) {
    // Gives "VideoInterstitialTemp.mp4" for the suffix "Temp.mp4" and "VideoInterstitial1.mp4" for
    // "1.mp4".
    return engine::Engine::Get().application().persistentDataPath() /
           (TypeName(CreativeType::VideoInterstitial) + std::string(suffix));
}

// Carries the worker's result back in one piece; a null texture means the decoding failed.
struct DecodedImage {
    std::shared_ptr<const engine::Texture> texture;
    std::string failure;
};
}  // namespace

// A refused request, or a type without a rotation here, returns without calling onAdCached, so a
// caller must not wait for an answer. The two types keep separate preference keys, so their
// rotations advance independently over the same list.
void KIV_Settings::GetAdDetails(CreativeType creativeType, OnAdCached onAdCached) {
    if (!CanAdsShow()) {
        Log().Log("KIV SDK Not Initialized");
        return;
    }
    if (creativeType == CreativeType::VideoNative) {
        CacheAd(creativeType, nullptr, targeted_Apps, Constants::lastNativeVideoLoaded, onAdCached);
    } else if (creativeType == CreativeType::VideoInterstitial) {
        // One interstitial download at a time.
        if (intAdStatus == AdStatus::Loading) return;
        CacheAd(creativeType, nullptr, targeted_Apps, Constants::lastTargetADLoaded, onAdCached);
    }
}

// Leaves the rotations alone. It reaches LoadCreativeAD without the interstitial check in
// GetAdDetails, which is why that check is repeated there. An unknown name ends silently.
void KIV_Settings::GetCustomAdKIV(std::string_view gameName, CreativeType creativeType,
                                  OnAdCached onAdCached) {
    if (!CanAdsShow()) {
        Log().Log("KIV SDK Not Initialized");
        return;
    }
    if (const AppData_Struct* app = FindApp(gameName))
        LoadCreativeAD(*app, creativeType, nullptr, onAdCached);
}

// Also repairs the stored index: after true, it lies inside the list and CacheAd can use it
// without a check of its own.
bool KIV_Settings::IsAdValid(const std::vector<std::string>& creativesList, std::string_view playerPref_) {
    if (creativesList.empty()) {
        Log().Log("ad is not valid");
        return false;
    }
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    const int index = prefs.GetInt(playerPref_);
    // A shorter list after a server change, or a damaged store, starts the rotation again.
    if (index < 0 || index >= static_cast<int>(creativesList.size())) prefs.SetInt(playerPref_, 0);
    return true;
}

void KIV_Settings::CacheAd(CreativeType creativeType, std::deque<Ad_Details_Loaded>* adList,
                           const std::vector<std::string>& targetGroupList, std::string_view playerPref_,
                           const OnAdCached& onAdCached) {
    if (!IsAdValid(targetGroupList, playerPref_)) return;
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // With three apps, a stored 0 picks the first and stores 1, while a stored 2 picks the last
    // and stores 0.
    const int index = prefs.GetInt(playerPref_);
    const int count = static_cast<int>(targetGroupList.size());
    // The rotation moves on first: preparing an ad may reach the caller before this returns.
    prefs.SetInt(playerPref_, index + 1 >= count ? 0 : index + 1);
    // An app the catalogue does not list uses up its turn; the next request tries the one after
    // it.
    if (const AppData_Struct* app = FindApp(targetGroupList[static_cast<std::size_t>(index)]))
        LoadCreativeAD(*app, creativeType, adList, onAdCached);
}

void KIV_Settings::LoadCreativeAD(const AppData_Struct& gameId, CreativeType creativeType,
                                  std::deque<Ad_Details_Loaded>* adList, const OnAdCached& onAdCached) {
    // Without creatives there is no file to ask for.
    if (gameId.quantityVideo <= 0) return;
    // CreativeUrl would turn a refused name into an empty segment, so such an app has to stop
    // here.
    if (!UrlPathSegment(gameId.name)) {
        Log().Warning("The catalogue's app '" + gameId.name + "' has a name no file can have; it is skipped");
        return;
    }
    Ad_Details_Loaded ad;
    // Index 0 stands for the file without a number: "BrickFall" for 0, "BrickFall2" for 2.
    ad.creativeIndex = engine::Engine::Get().random().Range(0, gameId.quantityVideo);
    ad.label = gameId.appTitle.empty() ? gameId.name : gameId.appTitle;
    ad.name = gameId.name;
    ad.appURL = GetGameURL(gameId.name, &gameId);
    ad.creativeType = creativeType;
    // DownloadIcon only works on an ad that is still Loading.
    ad.adStatus = AdStatus::Loading;

    switch (creativeType) {
        case CreativeType::IconM:
            ad.videoURL = CreativeUrl(creativeType, ad, "");
            StartCoroutine(LoadImage(std::move(ad), CreativeType::IconM, adList, onAdCached));
            break;
        case CreativeType::VideoNative:
            ad.videoURL = CreativeUrl(creativeType, ad, Constants::VideoFormat);
            // Nothing is downloaded for this type; the ad carries the web address and no texture,
            // and the callback runs before this method returns.
            ad.adStatus = AdStatus::Loaded;
            if (onAdCached) {
                onAdCached(std::move(ad));
            } else if (adList != nullptr) {
                adList->push_back(std::move(ad));
            }
            break;
        case CreativeType::VideoMoreGames:
            ad.videoURL = CreativeUrl(creativeType, ad, Constants::VideoFormat);
            // The picture comes from the IconS folder, while the ad itself stays a VideoMoreGames
            // one.
            StartCoroutine(LoadImage(std::move(ad), CreativeType::IconS, adList, onAdCached));
            break;
        case CreativeType::VideoInterstitial:
            // Two downloads would write the same temporary file.
            if (intAdStatus == AdStatus::Loading) return;
            ad.videoURL = CreativeUrl(creativeType, ad, "");
            StartCoroutine(DownloadImageAndVideo(std::move(ad), creativeType, onAdCached));
            break;
        // Not offered as an ad of its own, so nothing is prepared and the callback is not called.
        case CreativeType::IconS:
            break;
    }
}

// For VideoNative, "BrickFall", index 2 and ".mp4" the result is the base URL followed by
// "VideoNative/BrickFall2.mp4".
std::string KIV_Settings::CreativeUrl(CreativeType type, const Ad_Details_Loaded& ad,
                                      std::string_view extension) const {
    // LoadCreativeAD only prepares apps whose names make a path segment.
    return BaseUrl() + TypeName(type) + std::string(Constants::slash) +
           UrlPathSegment(CreativeFileStem(ad.name, ad.creativeIndex)).value_or("") + std::string(extension);
}

// The ad is held by value in this coroutine, so the reference DownloadIcon fills stays valid while
// it waits.
engine::Coroutine KIV_Settings::LoadImage(Ad_Details_Loaded ad, CreativeType creativeType,
                                          std::deque<Ad_Details_Loaded>* adList, OnAdCached onAdCached) {
    // Counted before the wait, so that CacheAllAds sees the pending icon and does not overfill the
    // cache.
    if (adList == &moreGames_Ads) ++m_MoreGamesInFlight;
    co_await DownloadIcon(ad, creativeType);
    if (adList == &moreGames_Ads) --m_MoreGamesInFlight;
    // A callback also receives failed ads and has to look at adStatus, whereas the list takes only
    // loaded ones.
    if (onAdCached) {
        onAdCached(std::move(ad));
    } else if (adList != nullptr && ad.adStatus == AdStatus::Loaded) {
        adList->push_back(std::move(ad));
    }
}

engine::Coroutine KIV_Settings::DownloadIcon(Ad_Details_Loaded& ad, CreativeType creativeType) {
    // After a failed video the status is no longer Loading, so the icon of an ad that cannot be
    // shown is not fetched.
    if (ad.adStatus != AdStatus::Loading) {
        ad.adStatus = AdStatus::FailedToLoad;
        co_return;
    }
    const engine::net::WebRequest request =
        engine::Engine::Get().web().Get(CreativeUrl(creativeType, ad, Constants::IconFormat), fileLimits);
    co_await request;
    if (request.isNetworkOrHttpError()) {
        error_ = "Could not download creative " + TransportError(request);
        Log().Warning(error_);
        ad.adStatus = AdStatus::FailedToLoad;
        co_return;
    }
    // Decoded on a worker, so that a large picture does not hold up a frame.
    std::future<DecodedImage> decoding =
        std::async(std::launch::async, [bytes = request.text(), name = ad.name] {
            // Works on its own copies of the bytes and the name, so the worker never touches the
            // ad or the request.
            DecodedImage decoded;
            decoded.texture = engine::DecodeImage(bytes, name, decoded.failure);
            return decoded;
        });
    // Polls with a zero wait, so the frame is not blocked and get() below returns at once. Should
    // the coroutine be destroyed earlier, the future's destructor waits for the worker to finish.
    co_await engine::WaitUntil(
        [&decoding] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const DecodedImage decoded = decoding.get();
    if (!decoded.texture) {
        error_ = "Texture is null";
        Log().Warning(error_ + " (" + request.url() + ": " + decoded.failure + ")");
        ad.adStatus = AdStatus::FailedToLoad;
        co_return;
    }
    texture_ = decoded.texture;
    ad.texture = decoded.texture;
    ad.adStatus = AdStatus::Loaded;
}

// On success the status stays Loading, which the icon download after it requires; only a failure
// changes it.
engine::Coroutine KIV_Settings::DownloadVideo(Ad_Details_Loaded& ad, CreativeType creativeType) {
    std::error_code ignored;
    std::filesystem::remove(InterstitialFile(Constants::VideoFormat), ignored);
    // Kept in the member so that OnDisable can abort it, and written under the temporary name so
    // that an incomplete file never replaces a playable copy.
    m_VideoDownload = engine::Engine::Get().web().Download(
        CreativeUrl(creativeType, ad, Constants::VideoFormat), InterstitialFile("Temp.mp4"), videoLimits);
    const engine::net::WebRequest request = m_VideoDownload;
    co_await request;
    if (request.isNetworkOrHttpError()) {
        Log().Warning(TransportError(request));
        ad.adStatus = AdStatus::FailedToLoad;
    }
}

engine::Coroutine KIV_Settings::DownloadImageAndVideo(Ad_Details_Loaded ad, CreativeType creativeType,
                                                      OnAdCached onAdCached) {
    // Set before the first wait, because it is what keeps a second download off the temporary
    // file.
    intAdStatus = AdStatus::Loading;
    co_await DownloadVideo(ad, creativeType);
    co_await DownloadIcon(ad, CreativeType::IconS);
    if (ad.adStatus != AdStatus::FailedToLoad) {
        // The previous interstitial's copy stays where it is while this one takes the other name.
        const int next = 1 - IntVideo_AdsCount;
        // With IntVideo_AdsCount at 0 the new video becomes "VideoInterstitial1.mp4", and the
        // following one "VideoInterstitial0.mp4".
        const std::filesystem::path target = InterstitialFile(std::to_string(next) + ".mp4");
        std::error_code error;
        // Frees the name for the move. The rename overwrites this error code, so only the result
        // of the move is judged.
        std::filesystem::remove(target, error);
        std::filesystem::rename(InterstitialFile("Temp.mp4"), target, error);
        if (error) {
            Log().Warning("The interstitial video could not be moved to " + target.string() + ": " +
                          error.message());
            ad.adStatus = AdStatus::FailedToLoad;
        } else {
            // Switched only after the move succeeded, so after a failure the next attempt uses the
            // same name and spares the other copy.
            IntVideo_AdsCount = next;
            ad.videoURL = target.string();
        }
    }
    // Runs while the status is still Loading, so an interstitial requested from inside the
    // callback is refused.
    if (onAdCached) onAdCached(std::move(ad));
    intAdStatus = AdStatus::Loaded;
}

std::optional<Ad_Details_Loaded> KIV_Settings::GetAdDetailsMG(CreativeType creativeType) {
    if (!CanAdsShow() || moreGames_Ads.empty()) return std::nullopt;
    Ad_Details_Loaded ad = std::move(moreGames_Ads.front());
    moreGames_Ads.pop_front();
    // Only the folder changes: name and index stay, so "VideoMoreGames/BrickFall2.mp4" becomes
    // "VideoNative/BrickFall2.mp4", and the icon already loaded is kept.
    if (creativeType == CreativeType::VideoNative) {
        ad.creativeType = CreativeType::VideoNative;
        ad.videoURL = CreativeUrl(CreativeType::VideoNative, ad, Constants::VideoFormat);
    }
    return ad;
}

void KIV_Settings::CacheAllAds() {
    // Icons still downloading count, so the cache never holds more than one over its limit.
    const int held = static_cast<int>(moreGames_Ads.size()) + m_MoreGamesInFlight;
    // With the limit at 5, five held ads still allow a sixth, and six make it wait.
    if (held <= maxLimit_IconCached_Ads) {
        // The empty callback makes LoadImage put the ad into the list. Before the start-up has
        // filled moreGames_Apps, IsAdValid stops this call and the next round tries again.
        CacheAd(CreativeType::VideoMoreGames, &moreGames_Ads, moreGames_Apps, Constants::lastMGLoaded, {});
        Invoke(&KIV_Settings::CacheAllAds, 3.0);
    } else {
        // A full cache is looked at less often, since room appears only when GetAdDetailsMG takes
        // an ad or a pending icon fails.
        Invoke(&KIV_Settings::CacheAllAds, 10.0);
    }
}

}  // namespace kiv

/*
 * Answers review requests in two steps: a call records its outcome at once and returns an
 * unfinished operation, then a delayed task on the dispatcher fills in the error and marks it
 * done. A caller first requests a handle, waits for that operation, and passes its info to the
 * launch. Both steps share the same delay, held between 0 and 60 seconds.
 */
#include "platform/review/ReviewManager.h"

#include <algorithm>

namespace platform::review {

ReviewManager::ReviewManager(const ServicesContext& context)
    : m_Recorder(context.Recorder("review")),
      m_Dispatcher(context.dispatcher),
      m_DelaySeconds(std::clamp(context.settings.Number("review.delay_seconds", 0.3), 0.0, 60.0)),
      m_RequestError(context.settings.String("review.request_error", "")),
      m_LaunchError(context.settings.String("review.launch_error", "")),
      m_ShowsDialog(context.settings.Bool("review.shows_dialog", true)) {}

std::shared_ptr<const ReviewInfoOperation> ReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewInfoOperation>();
    if (m_RequestError.empty()) {
        // Ids count up from 1, so the 0 left by a failed request is never a valid handle.
        operation->info.id = m_NextId++;
        m_Recorder.Accepted("RequestReviewFlow", {{"handle", operation->info.id}});
    } else {
        m_Recorder.NotAccepted("RequestReviewFlow", {}, "failed", m_RequestError);
    }
    // The task shares ownership of the operation, so it can finish even if the caller has dropped
    // its pointer.
    m_Dispatcher.Enqueue(
        [operation, error = m_RequestError] {
            operation->error = error;
            operation->isDone = true;
        },
        m_DelaySeconds);
    return operation;
}

std::shared_ptr<const ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation>();
    const nlohmann::json args = {{"handle", info.id},
                                 {"dialog_shown", m_ShowsDialog && m_LaunchError.empty()}};
    if (info.id <= 0) {
        m_Recorder.NotAccepted("LaunchReviewFlow", args, "failed", "the review handle is not valid");
    } else if (!m_LaunchError.empty()) {
        m_Recorder.NotAccepted("LaunchReviewFlow", args, "failed", m_LaunchError);
    } else {
        m_Recorder.Accepted("LaunchReviewFlow", args);
    }
    // A bad handle takes precedence over the configured launch error, matching the order of the
    // recorded outcomes above.
    const std::string error = info.id <= 0 ? "the review handle is not valid" : m_LaunchError;
    m_Dispatcher.Enqueue(
        [operation, error] {
            operation->error = error;
            operation->isDone = true;
        },
        m_DelaySeconds);
    return operation;
}

}  // namespace platform::review

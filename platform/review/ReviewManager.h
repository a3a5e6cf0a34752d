#pragma once

#include <memory>
#include <string>

#include "platform/services/ServicesContext.h"

namespace platform::review {

// An asynchronous answer of the review service: done once the main thread has received it; `error` is ""
// when it succeeded.
struct ReviewOperation {
    bool isDone = false;
    std::string error;
};

// The handle of one review flow, valid once its request succeeded.
struct ReviewInfo {
    int id = 0;
};

struct ReviewInfoOperation : ReviewOperation {
    ReviewInfo info;
};

// Stands in for the store's in-app review service, recording each request in the "review" outbox. The
// handle request and the flow answer after "review.delay_seconds" on the main thread; "review.request_error"
// and "review.launch_error" make them fail with that text. Like the real service, it decides by itself
// whether a dialog shows ("review.shows_dialog"); the caller learns only that the flow ended.
class ReviewManager {
public:
    explicit ReviewManager(const ServicesContext& context);

    std::shared_ptr<const ReviewInfoOperation> RequestReviewFlow();
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

private:
    ServiceRecorder m_Recorder;
    engine::MainThreadDispatcher& m_Dispatcher;
    double m_DelaySeconds;
    std::string m_RequestError;
    std::string m_LaunchError;
    bool m_ShowsDialog;
    int m_NextId = 1;
};

}  // namespace platform::review

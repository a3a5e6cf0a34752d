#pragma once

#include <string>
#include <string_view>

namespace app::autoplay {

class BotContext;

// How a step stands after a frame.
struct StepOutcome {
    enum class Kind { Running, Done, Failed };
    Kind kind = Kind::Running;
    std::string message;  // Done: what was achieved; Failed: why

    static StepOutcome Running() { return {}; }
    static StepOutcome Done(std::string message) { return {Kind::Done, std::move(message)}; }
    static StepOutcome Failed(std::string message) { return {Kind::Failed, std::move(message)}; }
};

// One stage of the bot's play (start the game, sign in, walk to the site ...). It looks at the game through
// the context and acts only through the context's input. Steps run one after the other; each is given up
// when it runs longer than its time limit.
class AutoplayStep {
public:
    virtual ~AutoplayStep() = default;

    virtual std::string_view name() const = 0;
    // Game seconds the step may take before the bot gives up.
    virtual double timeLimit() const = 0;
    // Called on the step's first frame.
    virtual void Begin(BotContext& /*context*/) {}
    // Called once a frame until it is done or has failed.
    virtual StepOutcome Update(BotContext& context) = 0;
    // What the step was waiting for when its time ran out, for the failure message.
    virtual std::string WaitingFor() const { return {}; }
};

}  // namespace app::autoplay

#pragma once

// The test hook of a modal window kind (message boxes, common dialogs): while a responder is
// set the window asks it instead of showing anything, and every request goes into a log.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class Request, class Answer> class ScriptedAnswers {
public:
    using Responder = std::function<Answer(const Request&)>;

    static Responder& Current()
    {
        static Responder responder;
        return responder;
    }
    static std::vector<Request>& Log()
    {
        static std::vector<Request> log;
        return log;
    }

    // Sets a responder and clears the log for its lifetime; restores the previous responder
    // after.
    class Scope {
    public:
        explicit Scope(Responder responder)
            : previous_(std::move(Current()))
        {
            Current() = std::move(responder);
            Log().clear();
        }
        ~Scope()
        {
            Current() = std::move(previous_);
            Log().clear();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Responder previous_;
    };
};

} // namespace platform

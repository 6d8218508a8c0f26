#pragma once
// How a build tells the user about a problem: a missing user file (" file not found !") or the
// error that abandoned the build. The designer shows a message box, the command line prints the
// message on standard error, tests collect the messages.
#include <string>
#include <vector>

namespace brv {

class TBuildReporter {
  public:
    virtual ~TBuildReporter() = default;
    virtual void Report(const std::string& message) = 0;
};

// Keeps every message in order.
class TCollectingReporter : public TBuildReporter {
  public:
    void Report(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;
};

// The message for a user file that was found nowhere.
inline std::string FileNotFoundMessage(const std::string& name) {
    return name + " file not found !";
}

}  // namespace brv

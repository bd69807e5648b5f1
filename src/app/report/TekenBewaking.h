#pragma once

#include <functional>
#include <stdexcept>

// Thrown by a drawing step when the system has no room for its picture.
class OnvoldoendeTekenMiddelen : public std::runtime_error {
public:
    OnvoldoendeTekenMiddelen() : std::runtime_error("onvoldoende tekenmiddelen") {}
};

// Runs the drawing of a sketch or a report page. A failure is shown (a
// warning to close other programs when memory or drawing resources ran out,
// otherwise an error with the failure's own text) and swallowed, so the
// caller's target keeps what it held. Returns whether the drawing succeeded.
bool TekenenBewaakt(const std::function<void()>& tekenen);

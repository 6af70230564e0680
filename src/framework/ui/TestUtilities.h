#pragma once

#include "engine/time/Routine.h"

#include <QString>

#include <stdexcept>

namespace Nimbra::TestUtilities {

/// Reserved for a wait with a time limit. It is not implemented, and throws to say so.
[[noreturn]] inline Task SetTimer(const std::function<bool()>& /*successCondition*/,
                                  const std::function<void()>& /*onSuccess*/, Seconds /*timeOut*/,
                                  const QString& /*timeOutMessage*/) {
    throw std::logic_error("TestUtilities::SetTimer is not implemented");
}

} // namespace Nimbra::TestUtilities

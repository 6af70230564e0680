#pragma once

#include "framework/net/IPeer.h"
#include "framework/net/Require.h"

/// The stand-in speaks the client's own frames.
namespace Nimbra::StandIn {

using Tarn::Networking::AnyOpCode;
using Tarn::Networking::IncommingMessage;
using Tarn::Networking::IPeer;
using Tarn::Networking::Payload;
using Tarn::Networking::ResponseStatus;

} // namespace Nimbra::StandIn

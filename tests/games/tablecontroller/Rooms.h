/*
 * Puts a test into a Capsa dealer room or a Big Two room through one shared driver. Each class
 * gives the base its game's scenes and op codes, and its Join enters that game's scene with the
 * class's own Welcome. A test that needs another welcome changes the result of Welcome and calls
 * FamilyDriver::Join by its qualified name, since the Join declared here hides it.
 */
#pragma once

#include "FamilyDriver.h"
#include "framework/SceneNames.h"
#include "games/bigtwo/Scenes.h"
#include "games/bigtwo/protocol/OpCodes.h"
#include "games/capsa/Scenes.h"
#include "games/capsa/protocol/OpCodes.h"
#include "support/Bytes.h"

namespace Nimbra::Testing {

/// Bets from 1,000 to 5,000: a seat needs 5,000, the dealer's 90,000.
class CapsaDealerRoom : public FamilyDriver {
public:
    CapsaDealerRoom()
        : FamilyDriver(Capsa::AddScenes,
                       TableController::FamilyOpCodesOf<ServerToClientOpCode, ClientToServerOpCode>()) {}

    static JoinedGameServerPacket Welcome(const QString& agent = "global") {
        return FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "1000"}, {"b", "5000"}}, agent);
    }
    void Join(const Decimal& wallet = 1'000'000, const QString& agent = "global") {
        FamilyDriver::Join(SceneNames::Capsa, Welcome(agent), wallet);
    }
};

/// Stakes of 200: a seat needs 20,000.
class BigTwoRoom : public FamilyDriver {
public:
    BigTwoRoom()
        : FamilyDriver(BigTwo::AddScenes,
                       TableController::FamilyOpCodesOf<BigTwo::ServerToClientOpCode, BigTwo::ClientToServerOpCode>()) {
    }

    // The seat's 20,000 stands under "a" and the stake under "b", while Capsa's seat minimum is
    // its "b".
    static JoinedGameServerPacket Welcome(const QString& agent = "global") {
        return FamilyDriver::Welcome(GameType::BigTwo, {{"a", "20000"}, {"b", "200"}}, agent);
    }
    void Join(const Decimal& wallet = 1'000'000, const QString& agent = "global") {
        FamilyDriver::Join(SceneNames::BigTwo, Welcome(agent), wallet);
    }
};

} // namespace Nimbra::Testing

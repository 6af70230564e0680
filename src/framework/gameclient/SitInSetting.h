#pragma once

#include <QStringList>

#include <cstdint>

namespace Nimbra {

/// One stake level at which a viewer can ask for a seat.
struct SitInSetting {
    std::int32_t RoomSettingId{};
    std::int64_t MinimumAmount{};
    std::int64_t MaximumAmount{}; ///< 0 or less means no limit.
    std::int64_t DealerMinimumAmount{};
    QStringList DisplayTexts; ///< The columns of its row, in the server's words.
};

/// A game's buy-in dialog for viewers. A component that implements it keeps its own `Show()` by `using Node::Show`.
class ISitInDialogController {
public:
    virtual ~ISitInDialogController() = default;
    virtual void Show(const SitInSetting& sitInSetting) = 0;
};

} // namespace Nimbra

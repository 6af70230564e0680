/*
 * Dresses the table for its currency and lets the player swap the felt. Both paths end in
 * `ChangeBackground`, which copies the chosen design's own sample picture and closes the picker,
 * so dressing the table closes it too.
 */
#include "games/tablecontroller/views/BackgroundSettings.h"

#include "framework/SharedState.h"
#include "framework/ui/Art.h"

namespace Nimbra::TableController {

BackgroundSettings::BackgroundSettings(Component& table) : Component(table, ".") {
    _designButton.OnClick.Subscribe(*this, &BackgroundSettings::DisplayChangeDesign);
    _closeButton.OnClick.Subscribe(*this, [this] { _changeDesignObject.Hide(); });
    for (int index = 0; index < _designs.Count(); ++index)
        _designs[index].OnClick.Subscribe(*this, [this, index] { ChangeBackground(index); });
}

void BackgroundSettings::DressFor(const QString& currencyServer) {
    const bool isCasual = currencyServer == CurrencyServer::Casual;
    const bool isGlobal = currencyServer == CurrencyServer::Global;
    ChangeBackground(isCasual ? 0 : 1);
    // Casual and global have logos of their own; any other currency gets the "usd" one.
    _logo.SetSprite(Art::Logo(isCasual || isGlobal ? currencyServer : CurrencyServer::Usd));
}

void BackgroundSettings::ChangeBackground(int index) {
    if (!_designs.Has(index))
        return;
    _background.SetSprite(Picture(_designs[index], "sample").Sprite());
    _changeDesignObject.Hide();
}

} // namespace Nimbra::TableController

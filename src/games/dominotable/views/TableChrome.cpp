#include "games/dominotable/views/TableChrome.h"

namespace Nimbra::DominoTable {

TableChrome::TableChrome(Component& scene) : Component(scene, ".") {
    _designPicker.Hide();
    _emoticonBox.Hide();
    _prizePopup.Hide();
    _designButton.OnClick.Subscribe(*this, [this] { _designPicker.SetShown(!_designPicker.IsShown()); });
    for (Button& design : _designs) {
        design.OnClick.Subscribe(*this, [this, &design] {
            // The choice lasts as long as the scene.
            _felt.Set("cloth", design.Get("cloth"));
            _designPicker.Hide();
        });
    }
    _emoticonButton.OnClick.Subscribe(*this, [this] { _emoticonBox.SetShown(!_emoticonBox.IsShown()); });
    for (Button& emoticon : _emoticons) {
        emoticon.OnClick.Subscribe(*this, [this, &emoticon] {
            _emoticonBox.Hide();
            OnEmoticon.Raise(emoticon.Name());
        });
    }
    _prizeButton.OnClick.Subscribe(*this, [this] {
        _prizePopup.SetShown(!_prizePopup.IsShown());
        _prizeButton.Set("highlighted", _prizePopup.IsShown());
    });
    _prizeClose.OnClick.Subscribe(*this, [this] {
        _prizePopup.Hide();
        _prizeButton.Set("highlighted", false);
    });
}

void TableChrome::ShowLogoOf(const QString& agent) const {
    _logo.SetSprite(agent == "casual" ? "logos/casual" : agent == "usd" ? "logos/usd" : "logos/global");
}

} // namespace Nimbra::DominoTable

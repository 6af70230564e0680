#pragma once

#include "engine/scene/Spawner.h"
#include "framework/packets/GameType.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/PlayNowPlacement.h"

#include <QStringList>

namespace Nimbra {

/// The language keys that head the amounts of a game's stake levels.
QStringList StakeColumnKeys(GameType game);

/// The play-now button with its list of stake levels, for the lobby and the tables: PlayNow.qml.
/// While the game is closed or under promotion, the button shows a notice in place of the list.
class PlayNowDropdown : public Component {
public:
    struct Entry {
        QStringList Texts; ///< One for each column.
        std::function<void()> Choose;
    };

    /// Where the list comes from. Each is asked afresh when it is needed.
    struct Source {
        /// The game, which gives the columns their headings.
        std::function<GameType()> Game;
        std::function<std::vector<Entry>()> Entries;
        /// Whose closed and promotion flags guard the list, if anyone's. Left empty, the game's own do.
        std::function<std::optional<GameType>(GameType)> FlagRule;
    };

    /// The button and the list start hidden.
    PlayNowDropdown(Component& parent, const QString& path);

    void SetSource(Source source) { _source = std::move(source); }
    void SetButtonShown(bool isShown) { _button.SetShown(isShown); }

    /// Makes the rows anew. Choosing one leaves the list open unless the entry closes it.
    void ShowPlayNowDropdown();
    void HidePlayNowDropdown();
    bool IsListShowing() const { return _list.IsShown(); }

protected:
    /// Keeps an upward list's top in step with what lies under it: the parts that come, go and move as the table plays.
    void OnUpdate() override;

private:
    class Row : public Component {
    public:
        Row(Component& parent, const Node& node, const Entry& entry);

    private:
        Button _button{*this, "."};
    };

    void HandleClick();
    /// The boxes of the parts in sight under the list's scene that show whole or not at all (each is tagged
    /// `keptWhole`), from the scene's top left.
    std::vector<ScreenBox> WholePartsInSight() const;
    /// Gives an open upward list its top: at a boundary between two rows of one height where it lies over such rows,
    /// else the top that keeps the parts in sight whole.
    void PlaceList();

    Button _button{*this, "Button_PlayNowDropdown"};
    Node _list{*this, "Image_DropdownList"};
    Node _heading{*this, "dropdownHeading"};
    Node _rowColumn{*this, "dropdownRows"};
    Template<Row> _rows{*this, "DropdownItemTemplate"};
    MessageDialog _gameClosedDialog{*this, "gameClosedDialog"};
    MessageDialog _underPromotionDialog{*this, "underPromotionDialog"};
    Source _source;
    /// What the list's top follows at once, between frames: the screen's shape, through the button's place and the
    /// room above it, and the rows under it as they scroll.
    PropertyWatch _layout{*this,
                          ".",
                          {"buttonY", "listTop", "listLeft", "listRight", "rowPitch", "rowEdge", "rowsTop"},
                          [this] { PlaceList(); }};
    PropertyWatch _listLayout{
        *this, "Image_DropdownList", {"foot", "linesHeight", "bareHeight"}, [this] { PlaceList(); }};
    /// A list whose button goes can no longer be closed, and would offer a seat to a player who has one.
    PropertyWatch _buttonShown{*this, "Button_PlayNowDropdown", {"visible"}, [this] {
                                   if (!_button.IsShown() && IsListShowing())
                                       HidePlayNowDropdown();
                               }};
};

} // namespace Nimbra

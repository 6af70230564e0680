#pragma once

#include "framework/ui/PictureLoader.h"
#include "room/animation/Extensions.h"
#include "room/views/PlayerTurnCountdown.h"

namespace Nimbra::Room::Client {

/// The ring that drains round a seat while it has the turn: TurnRing.qml.
class ActionTurnTimerView : public Component {
public:
    ActionTurnTimerView(Component& parent, const QString& path);

    /// `duration` is what is left of a turn of `maxTimer`. A turn of no length shows an empty ring.
    void StartTimer(Seconds duration, Seconds maxTimer);
    void ClearTimer();
    void StopCountdown() { _playerTurnCD.StopCountdown(); }

private:
    Picture _image{*this, "."};
    PlayerTurnCountdown _playerTurnCD{*this, "."};
    TweenCancellationToken _token;
};

/// A picture that follows a web address.
class LoadImageFromUrl : public PictureLoader {
public:
    LoadImageFromUrl(Component& parent, const QString& path, IHttp& http);

    Reactive<QString> Url;
};

/// The player's own picture, name and money: AccountBox.qml.
class UserAccountInfoView : public Component {
public:
    UserAccountInfoView(Component& parent, const QString& path);

    void Construct(IHttp& http) { _http = &http; }
    void SetData(const QString& profilePictureUrl, const QString& userName);
    void SetProfilePictureFromUrl(const QString& url) { _picture.Load(*_http, url); }
    void SetChips(const QString& chips) { _chips.SetText(chips); }

private:
    PictureLoader _picture{*this, "accountPicture"};
    Label _userName{*this, "accountName"};
    Label _chips{*this, "accountChips"};
    IHttp* _http = nullptr;
};

} // namespace Nimbra::Room::Client

/*
 * Drives the ring of a seat's turn and loads players' pictures. The ring's fill is tweened down to
 * zero here, while `PlayerTurnCountdown` reads the fill of the same node to colour it. In the
 * account box `Construct` has to come before any picture is set, because loading dereferences the
 * client that it stores.
 */
#include "room/views/PlayerWidgets.h"

namespace Nimbra::Room::Client {

ActionTurnTimerView::ActionTurnTimerView(Component& parent, const QString& path) : Component(parent, path) {
    ClearTimer();
}

void ActionTurnTimerView::StartTimer(Seconds duration, Seconds maxTimer) {
    ClearTimer();
    if (duration <= 0s || maxTimer <= 0s)
        return;
    // With 10 s left of 20 the fill is 0.5. It is set before the ramp starts, as the ramp takes
    // its first colour from it.
    _image.SetFill(duration / maxTimer);
    _playerTurnCD.totalDuration = maxTimer;
    _playerTurnCD.UpdateImageColor();
    _token = Extensions::ToValue(*this, _image.Fill(), 0, duration, Ease::Linear,
                                 [this](double fill) { _image.SetFill(fill); });
}

void ActionTurnTimerView::ClearTimer() {
    _token.Stop();
    _image.SetFill(0);
}

LoadImageFromUrl::LoadImageFromUrl(Component& parent, const QString& path, IHttp& http) : PictureLoader(parent, path) {
    Url.Subscribe(*this, [this, &http](const QString& url) { Load(http, url); });
}

UserAccountInfoView::UserAccountInfoView(Component& parent, const QString& path) : Component(parent, path) {
    constexpr int PicturePixels = 204;
    _picture.CropSize = {PicturePixels, PicturePixels};
}

void UserAccountInfoView::SetData(const QString& profilePictureUrl, const QString& userName) {
    _userName.SetText(userName);
    SetProfilePictureFromUrl(profilePictureUrl);
}

} // namespace Nimbra::Room::Client

#pragma once

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

/// A `Picture` that shows a player's picture from the web. Every call supersedes the one before, so a late reply never
/// lands on a seat that has changed hands; a failed one changes nothing. A despawn resets it.
class PictureLoader : public Component {
public:
    using Component::Component;

    /// Shows the default, and then the picture at `url`. An empty address or "default.jpg" fetches nothing.
    void Load(IHttp& http, const QString& url);
    /// As `Load`, but what is there stays until the new picture has arrived.
    void Replace(IHttp& http, const QString& url);
    /// Asks the portal for this player's picture. Another player's goes at once; an empty name fetches nothing.
    void LoadProfileOf(IHttp& http, const QString& userName);

    /// Shows the default and drops what is on its way: for a seat that was left.
    void Reset();
    /// Drops what is on its way, and keeps what is shown.
    void Cancel() { _request.Cancel(); }

    /// At first the sprite that the QML gave the picture.
    QString DefaultSprite = Picture(*this, ".").Sprite();
    /// In pixels, what a download is cropped and scaled to. While empty, twice the picture's size.
    QSize CropSize;

private:
    void OnDespawn() override { Reset(); }
    void ShowDownloaded(const QImage& image);

    Picture _picture{*this, "."};
    HttpRequest _request;
    QString _userName;
};

} // namespace Nimbra

/*
 * Fetches a picture by address, or by player name through a portal lookup that then hands its
 * address to the same download. Both stages share one request handle, so a single cancel stops
 * whichever is under way.
 */
#include "framework/ui/PictureLoader.h"

#include "engine/core/Log.h"
#include "framework/portal/Portal.h"
#include "framework/ui/UIExtensions.h"

namespace Nimbra {
namespace {

/// What the servers give as the address of a player who has no picture.
constexpr auto NoPicture = "default.jpg";

} // namespace

void PictureLoader::Load(IHttp& http, const QString& url) {
    Reset();
    Replace(http, url);
}

void PictureLoader::Replace(IHttp& http, const QString& url) {
    // Comes before the address is checked, so that an empty one also drops the earlier request.
    Cancel();
    if (url.isEmpty() || url == NoPicture)
        return;
    _request = http.GetPicture(*this, QUrl(url.trimmed()), [this](const std::optional<QImage>& image) {
        if (image)
            ShowDownloaded(*image);
    });
}

void PictureLoader::LoadProfileOf(IHttp& http, const QString& userName) {
    // Must precede the assignment below, because Reset clears the name. The same player's picture
    // stays up during a new lookup.
    if (userName != _userName)
        Reset();
    _userName = userName;
    Cancel();
    if (userName.isEmpty())
        return;
    _request = Portal::LookUpProfilePicture(http, *this, userName, [this, &http](const std::optional<QString>& url) {
        if (!url) {
            Log::Line("Failed to send, error : the portal did not answer the picture lookup");
            return;
        }
        Log::Line("SUCCESS, Profile Picture : " + *url);
        Replace(http, *url);
    });
}

void PictureLoader::Reset() {
    Cancel();
    _userName.clear();
    _picture.SetSprite(DefaultSprite);
}

void PictureLoader::ShowDownloaded(const QImage& image) {
    // The size is read when the picture arrives, not when it was asked for. If it is empty then,
    // what is shown stays.
    const Size size = GetSize();
    const QSize crop =
        CropSize.isEmpty() ? QSize(static_cast<int>(size.Width), static_cast<int>(size.Height)) * 2 : CropSize;
    if (!crop.isEmpty())
        _picture.SetImage(UIExtensions::ResampleAndCrop(image, crop.width(), crop.height()));
}

} // namespace Nimbra

#pragma once

#include "engine/scene/Component.h"
#include "framework/gameclient/Contracts.h"

#include <QUrl>

/// What a table in a browser page needs. No phone scene uses these.
namespace Nimbra {

namespace Tarn::GameClient {

/// The ticket in the parameter "uid" of the page's address; empty when there is none.
class UidFromUrl final : public IUid {
public:
    explicit UidFromUrl(const QUrl& pageAddress);

    QString Uid() const override { return _uid; }

private:
    QString _uid;
};

} // namespace Tarn::GameClient

/// Marks a node that only a browser shows, and removes it.
class BrowserScale final : public Component {
public:
    using Component::Component;

private:
    void OnWake() override;
};

/// These two mark a node and do nothing.
using DummyComponent = Component;
using PushNotification = Component;

} // namespace Nimbra

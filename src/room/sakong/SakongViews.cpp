#include "room/sakong/SakongViews.h"

#include "engine/platform/Localization.h"

namespace Nimbra::Sakong::Client {
namespace {

constexpr Seconds Appearance = 0.5s;

} // namespace

TextPointView::TextPointView(Component& parent, const QString& path) : Component(parent, path) {
    ResetText();
}

void TextPointView::ResetText() {
    _fade.KillCurrentFadeTween();
    SetAlpha(0);
}

void TextPointView::ShowText(int valuePoint) {
    ResetText();
    _text.SetText(QString::number(valuePoint));
    _fade.FadeIn(Appearance);
}

WinnerValueView::WinnerValueView(Component& parent, const QString& path) : Component(parent, path) {
    ResetWinner();
}

void WinnerValueView::ResetWinner() {
    imageWinnerCanvasGroup.KillCurrentFadeTween();
    SetAlpha(0);
}

void WinnerValueView::ShowWinner(Shared::HandRank rank) {
    ResetWinner();
    imageWinner.Set("text", GetSpriteOfHandRank(rank));
    imageWinnerCanvasGroup.FadeIn(Appearance);
}

QString WinnerValueView::GetSpriteOfHandRank(Shared::HandRank rank) {
    Shared::Extensions::Name(rank); // Refuses what is no rank.
    return Tr("^sakong_rank_" + QString::number(static_cast<int>(rank)));
}

} // namespace Nimbra::Sakong::Client

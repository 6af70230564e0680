/*
 * Animates a three-card hand at a seat: the cards, the points and the rank badge. Ids are stored
 * on the card views first and read back when ShowFaces turns the cards up, so StoreIds has to come
 * before it. The points and the badge share one pattern: cancel a running fade, go invisible,
 * write the text, fade in.
 */
#include "room/sakong/SakongViews.h"

#include "engine/platform/Localization.h"

namespace Nimbra::Sakong::Client {
namespace {

constexpr Seconds Appearance = 0.5s;
constexpr Seconds CardFade = 0.5s;

} // namespace

void HoldingCards::Reset() {
    for (CardView* card : cardViews())
        card->Reset();
}

void HoldingCards::SaveOriginalPosition() {
    for (CardView* card : cardViews())
        card->SaveOriginalPosition();
}

void HoldingCards::StoreIds(const Shared::ThreeCards& ids) {
    // Ids go to the cards in the order of cardViews, so the first id belongs to holdingCard1.
    for (std::size_t index = 0; CardView * card : cardViews())
        card->CardId = ids.at(index++);
}

void HoldingCards::Deal(const std::vector<CardView*>& cards) {
    for (CardView* card : cards | std::views::drop(1))
        card->MoveFromDealerToOriginalPosition();
    // The first card's flight stands for all; a reset on the way stops it, and so the fade.
    cards.front()->MoveFromDealerToOriginalPosition().Then(*cards.front(), [cards] {
        for (CardView* card : cards)
            card->FadeAway(CardFade);
    });
}

void HoldingCards::ShowFaces(std::size_t count, bool isDark) {
    // A count above three shows the three cards there are.
    for (CardView* card : cardViews() | std::views::take(count)) {
        card->ShowCard(card->CardId);
        if (isDark)
            card->DarkenView.DarkenImmediate();
        else
            card->DarkenView.KillCurrentDarkenTween();
        card->FadeView.FadeIn(CardFade);
    }
}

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
    // Hiding comes before the lookup, so a rank that throws leaves the badge invisible instead of
    // showing the last winner.
    ResetWinner();
    imageWinner.Set("text", GetSpriteOfHandRank(rank));
    imageWinnerCanvasGroup.FadeIn(Appearance);
}

QString WinnerValueView::GetSpriteOfHandRank(Shared::HandRank rank) {
    // The keys stand in the order of HandRank: ThreePicture is 11 and picks "^sakong_rank_11".
    static constexpr std::array<const char*, Shared::HandRankCount> keys{
        "^sakong_rank_0",  "^sakong_rank_1",  "^sakong_rank_2", "^sakong_rank_3", "^sakong_rank_4",
        "^sakong_rank_5",  "^sakong_rank_6",  "^sakong_rank_7", "^sakong_rank_8", "^sakong_rank_9",
        "^sakong_rank_10", "^sakong_rank_11", "^sakong_rank_12"};
    const auto index = static_cast<std::size_t>(rank);
    if (index >= keys.size())
        throw std::out_of_range("rank");
    // The badges are drawn in Chinese, Thai, Vietnamese and Portuguese; every other language reads the English ones.
    const Localization& localization = Localization::Instance();
    Language set = localization.CurrentLanguage();
    if (set != Language::CN && set != Language::TH && set != Language::VN && set != Language::PT)
        set = Language::EN;
    return localization.Table().LookUp(set, keys.at(index));
}

} // namespace Nimbra::Sakong::Client

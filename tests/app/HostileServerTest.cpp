/*
 * Fuzzes the client with spoilt traffic over a fake wire and fake web calls. A Forger listens to
 * the frames that the client receives, keeps samples by op, and makes altered frames from them.
 * Besiege enters a scene, then in each frame injects forged messages, sometimes taps, and answers
 * the open web requests with spoilt replies, while bounding the stage's components and the clock's
 * tasks. The table and lobby tests differ in how they enter; the login test uses only the spoilt
 * replies and the taps.
 */
#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "player/AppDriver.h"

#include <QBuffer>

#include <random>

#include <sys/resource.h>

namespace Nimbra::Testing {
namespace {

/// Collects what an honest server really sends, and says it again: as it was, cut short, changed, or under another op.
class Forger : public Scope {
public:
    Forger(AppDriver& app, std::uint32_t seed) : _random(seed) {
        app.Wire().OnReceived.Subscribe(*this, [this](const QByteArray& frame) { Overhear(frame); });
    }

    // Draws from 0 to count - 1, so count must be at least 1.
    int Below(qsizetype count) { return std::uniform_int_distribution(0, static_cast<int>(count) - 1)(_random); }

    QByteArray NextFrame() {
        // The op is drawn before the payload, so an op heard once is forged as often as one heard
        // constantly. Something must have been heard by now, or there is nothing to draw from.
        const auto& [op, payloads] = *std::next(_heard.begin(), Below(std::ssize(_heard)));
        const QByteArray payload = Spoil(payloads[static_cast<std::size_t>(Below(std::ssize(payloads)))]);
        // Its neighbours reach the ops that an honest round never uses.
        const int shift = Below(5) == 0 ? Below(41) - 20 : 0;
        // With a shift of -20 to 20, a payload heard under op 100 may go out under any op from 80
        // to 120.
        return Tarn::Networking::OutgoingMessage(static_cast<std::int16_t>(op + shift), payload).ToBytes();
    }

    QByteArray Spoil(QByteArray bytes) {
        constexpr std::array extremes{'\x00', '\x01', '\x09', '\x34', '\x7F', '\x80', '\xFF'};
        const int at = bytes.isEmpty() ? 0 : Below(bytes.size());
        const char extreme = extremes[static_cast<std::size_t>(Below(extremes.size()))];
        // An empty payload has no byte to cut or change, so it draws only from the first two
        // cases.
        switch (Below(bytes.isEmpty() ? 2 : 7)) {
        case 0: return bytes;
        case 1: return bytes + QByteArray(Below(40), extreme);
        case 2: return bytes.first(at);
        case 3: return bytes.replace(at, 1, QByteArray(1, static_cast<char>(Below(256))));
        case 4: return bytes.replace(at, 1, QByteArray(1, extreme));
        // Near the end this also lengthens the payload: at 8 of 10 bytes, two are replaced by
        // four, which makes 12.
        case 5: return bytes.replace(at, 4, QByteArray(4, extreme));
        default: return bytes.replace(at, 1, QByteArray(1, static_cast<char>(bytes[at] + Below(7) - 3)));
        }
    }

private:
    void Overhear(const QByteArray& frame) {
        constexpr std::size_t samplesPerOp = 16;
        const auto message = IncommingMessage::Parse(frame);
        if (message.Flags != 0)
            return;
        std::vector<QByteArray>& samples = _heard[message.OpCode];
        // Once an op has 16 samples, a new one overwrites a random old one, so memory stays
        // bounded while later stages of a round still get in.
        if (samples.size() < samplesPerOp)
            samples.push_back(message.AsBytes());
        else
            samples[static_cast<std::size_t>(Below(samplesPerOp))] = message.AsBytes();
    }

    std::mt19937 _random;
    std::map<std::int16_t, std::vector<QByteArray>> _heard;
};

QByteArray SmallPicture() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

/// Answers every open web request with rubbish: a spoilt address, login reply or picture.
void AnswerWithRubbish(AppDriver& app, Forger& forger) {
    static const std::array<QByteArray, 4> honest{"http://pictures.test/a.png", "file:///etc/passwd", SmallPicture(),
                                                  "success 7 MERIVANE P7 token 12.5 Ann a.png IDR master.test 0"};
    // The list is emptied before the replies, so a request that a reply opens joins a fresh list
    // and waits for the next call.
    for (const FakeHttpCall& call : std::exchange(app.Http.Calls, {}))
        call.ReplyWithBytes(forger.Spoil(honest[static_cast<std::size_t>(forger.Below(honest.size()))]));
}

/// Mixes forged messages into an honest conversation while a thumb taps at random. The sanitizers are the judges;
/// besides, no QML may warn, and the scene must not pile things up.
void Besiege(AppDriver& app, std::uint32_t seed, const std::function<void()>& enter) {
    constexpr int messagesPerFrame = 4;
    constexpr int messagesPerVisit = 2500;
    constexpr std::size_t mostComponents = 4000;
    constexpr std::size_t mostTasks = 4000;

    app.AllowErrors();
    // Must exist before enter(), so that it hears the conversation that entering starts; NextFrame
    // draws on it.
    Forger forger(app, seed);
    enter();
    const QString scene = app.SceneName();
    app.Pass(Seconds(Effort(45, 300)));

    int sent = 0;
    for (int thisVisit = 0; sent < Effort(1500, 56'000); app.Step()) {
        // Forged messages and taps can lead out of the scene. A visit also ends after 2500
        // attempts, which is 625 frames, and attempts that Inject turns down count towards that
        // but not towards sent.
        if (app.SceneName() != scene || thisVisit >= messagesPerVisit) {
            enter();
            thisVisit = 0;
        }
        for (int message = 0; message < messagesPerFrame; ++message, ++thisVisit)
            sent += app.Wire().Inject(forger.NextFrame()) ? 1 : 0;
        if (forger.Below(8) == 0)
            app.TapAnything([&](int count) { return forger.Below(count); });
        if (forger.Below(40) == 0)
            app.Pass(1s); // Lets the sequences that those messages began run into each other.
        AnswerWithRubbish(app, forger);
        app.ForgetHistory();
        ASSERT_LT(app.GetStage().ComponentCount(), mostComponents);
        ASSERT_LT(app.Clock.TaskCount(), mostTasks);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the division.
    std::cout << "Sent " << sent << " forged messages; peak resident " << usage.ru_maxrss / 1024 << " MB\n";
}

struct HostileServer : testing::TestWithParam<GameType> {};

TEST_P(HostileServer, CannotCrashHangOrBloatTheTable) {
    const auto seed = static_cast<std::uint32_t>(GetParam()) + qEnvironmentVariableIntValue("NIMBRA_SEED");
    AppDriver app(seed);
    int visit = 0;
    Besiege(app, seed, [&] {
        // Every fourth visit watches instead of sitting. As the agents rotate by three, visits 3,
        // 7 and 11 watch with agents 0, 1 and 2, so twelve visits cover each agent both ways.
        const QString agent = StandIn::Agents[static_cast<std::size_t>(visit % 3)];
        if (visit++ % 4 == 3)
            app.Watch(GetParam(), agent);
        else
            app.Sit(GetParam(), agent);
    });
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(EveryGame()), NameOfGame);

TEST(HostileMaster, CannotCrashHangOrBloatTheLobby) {
    AppDriver app;
    Besiege(app, 1, [&] { app.OpenLobby(GameType::CapsaDealer); });
}

TEST(HostilePortal, CannotCrashTheLoginOrTheSelection) {
    AppDriver app;
    Forger forger(app, 1);
    for (int visit = 0; visit < Effort(6, 300); ++visit) {
        app.Open(visit % 2 == 0 ? SceneNames::Login : SceneNames::GameSelection);
        // A visit ends early once the lobby is reached, and after 100 frames otherwise.
        for (int frame = 0; frame < 100 && app.SceneName() != SceneNames::Lobby; ++frame, app.Step()) {
            app.TapAnything([&](int count) { return forger.Below(count); });
            AnswerWithRubbish(app, forger);
        }
    }
}

} // namespace
} // namespace Nimbra::Testing

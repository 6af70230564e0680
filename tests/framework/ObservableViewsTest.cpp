/*
 * Checks three narrowed views: the end of a stream without its values, the one last value of a
 * stream, and a map that can be read but not changed. Subscriptions live in a Scope, and each test
 * compares what was heard with what the source sent.
 */
#include "framework/reactive/ObserverExtension.h"
#include "framework/reactive/ReadOnlyDictionary.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

using testing::ElementsAre;

TEST(NoNextObservable, TellsOnlyHowTheStreamEnded) {
    for (const bool fails : {false, true}) {
        Subject<int> stream;
        const auto view = ObserverExtension::AsNoNextObservable(stream);
        Scope scope;
        std::string heard;
        view.SubscribeOnComplete(scope, [&] { heard += "complete "; });
        view.SubscribeOnError(scope, [&](const std::exception_ptr&) { heard += "error "; });
        // Disposed at once, so its word must be missing from the text below.
        view.SubscribeOnComplete(scope, [&] { heard += "disposed "; }).Dispose();

        stream.OnNext(1);
        if (fails)
            stream.OnError(std::make_exception_ptr(std::runtime_error("broken")));
        // After an error the stream has already ended, so this completion goes unheard, and so
        // does the late subscriber's.
        stream.OnCompleted();
        view.SubscribeOnComplete(scope, [&] { heard += "late"; });
        EXPECT_EQ(heard, fails ? "error " : "complete late");
    }
}

TEST(SingleValueObservable, GivesTheLastValueAndInsistsOnOne) {
    Scope scope;
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };

    AsyncSubject<int> subject;
    const auto view = ObserverExtension::AsSingleValueObservable(subject);
    view.SubscribeOnComplete(scope, hear);
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnCompleted();
    // The 1 was replaced by the 2, and nothing was passed on before completion.
    EXPECT_THAT(heard, ElementsAre(2));

    AsyncSubject<int> empty;
    const auto emptyView = ObserverExtension::AsSingleValueObservable(empty);
    emptyView.SubscribeOnComplete(scope, hear);
    // With no value to give, the exception travels through OnCompleted to whoever completes the
    // source.
    EXPECT_THROW(empty.OnCompleted(), NoValueIsGivenException);
}

TEST(ReadOnlyDictionary, FollowsItsDictionaryAndCannotChangeIt) {
    std::map<int, char> dictionary;
    auto view = Extensions::AsReadOnly(dictionary);
    // Added after the view was made, so the view must look into this map and not into a copy.
    dictionary[1] = 'a';
    EXPECT_THROW(view.Clear(), std::logic_error);
    EXPECT_TRUE(view.Contains({1, 'a'}));
    EXPECT_THROW(view[2], std::out_of_range);
}

} // namespace
} // namespace Nimbra

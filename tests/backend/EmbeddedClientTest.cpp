#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"

#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

namespace {

using backend::Operation;

// One back end, one device and a frame loop the test drives.
class EmbeddedClientTest : public ::testing::Test {
protected:
    EmbeddedClientTest() : backend(":memory:"), client(backend, queue) {}

    void Frame(double seconds = 1.0 / 60.0) {
        time += seconds;
        queue.Drain(++frame, time);
    }

    void SignIn() {
        backend::LoginRequest r{backend.Settings().titleId, "device-1", true, {}};
        bool done = false;
        client.LoginWithAndroidDeviceID(r, [&](const auto&) { done = true; }, {});
        Frame();
        ASSERT_TRUE(done);
    }

    backend::EmbeddedBackend backend;
    engine::MainThreadQueue queue;
    backend::EmbeddedClient client;
    std::int64_t frame = 0;
    double time = 0;
};

TEST_F(EmbeddedClientTest, AnswersOnALaterFrameNeverInsideTheCall) {
    SignIn();
    int answers = 0;
    client.GetTime([&](const auto&) { ++answers; }, [&](const auto&) { ++answers; });
    EXPECT_EQ(answers, 0);
    Frame();
    EXPECT_EQ(answers, 1);
    Frame();
    EXPECT_EQ(answers, 1);
}

TEST_F(EmbeddedClientTest, AnInjectedFailureAnswersItsReportAndChangesNothing) {
    SignIn();
    auto report = backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected");
    client.Faults().FailNext(Operation::UPDATE_USER_DATA, 2, report);
    std::vector<int> outcomes;  // 0 success, else the error code
    for (int i = 0; i < 3; ++i) {
        client.UpdateUserData({{{"PlayerData", std::to_string(i)}}, {}}, [&](const auto&) { outcomes.push_back(0); },
                              [&](const auto& e) { outcomes.push_back(e.error); });
        Frame();
    }
    EXPECT_EQ(outcomes, (std::vector<int>{1499, 1499, 0}));
    backend::UserDataMap data;
    client.GetUserData({}, [&](const auto& r) { data = r.data; }, {});
    Frame();
    ASSERT_EQ(data.count("PlayerData"), 1u);
    EXPECT_EQ(data.at("PlayerData").value, "2") << "the failed writes never reached the back end";
}

TEST_F(EmbeddedClientTest, AnInjectedDelayHoldsTheAnswerForItsFramesOrSeconds) {
    SignIn();
    client.Faults().SetLatency(Operation::GET_TIME, {4, 0});
    client.Faults().SetLatency(Operation::GET_TITLE_DATA, {1, 0.5});
    std::vector<std::string> order;
    client.GetTime([&](const auto&) { order.push_back("time"); }, {});
    client.GetTitleData({}, [&](const auto&) { order.push_back("title"); }, {});
    client.GetUserInventory([&](const auto&) { order.push_back("inventory"); }, {});
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"inventory"}));
    Frame();
    Frame();
    EXPECT_EQ(order.size(), 1u);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "time"})) << "several calls answer in any order";
    Frame(0.4);
    EXPECT_EQ(order.size(), 2u);
    Frame(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "time", "title"}));
}

TEST_F(EmbeddedClientTest, AnAnswerOutlivesTheClientThatAsked) {
    int answers = 0;
    {
        backend::EmbeddedClient shortLived(backend, queue);
        shortLived.GetTime({}, [&](const auto& e) {
            EXPECT_EQ(e.error, static_cast<int>(backend::ErrorCode::NotAuthenticated));
            ++answers;
        });
    }
    Frame();
    EXPECT_EQ(answers, 1);
}

}  // namespace

namespace {

TEST_F(EmbeddedClientTest, AFailureAfterTheWorkLosesOnlyTheAnswer) {
    ASSERT_TRUE(backend.LoadSeed(R"({"currencies": [{"code": "FR", "initial": 0}],
                                    "catalogs": {"1": [{"itemId": "sword1", "itemClass": "WEAPON", "prices": {"FR": 0}}]}})")
                    .Ok());
    SignIn();
    std::string order, provider;
    client.StartPurchase({"1", {{"sword1", 1}}}, [&](const auto& r) {
        order = r.orderId;
        provider = r.paymentOptions.at(0).providerName;
    }, {});
    Frame();
    client.PayForPurchase({order, "FR", provider}, {}, {});
    Frame();
    client.Faults().FailNext(Operation::CONFIRM_PURCHASE, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "lost"),
                             backend::FaultPlan::Stage::AFTER_WORK);
    int lost = 0;
    client.ConfirmPurchase(order, {}, [&](const auto&) { ++lost; });
    Frame();
    EXPECT_EQ(lost, 1);
    size_t again = 99;
    client.ConfirmPurchase(order, [&](const auto& r) { again = r.items.size(); }, {});
    size_t owned = 0;
    client.GetUserInventory([&](const auto& r) { owned = r.inventory.size(); }, {});
    Frame();
    EXPECT_EQ(again, 0u) << "the lost confirm created the items; the resumed one finds them made";
    EXPECT_EQ(owned, 1u);
}

}  // namespace

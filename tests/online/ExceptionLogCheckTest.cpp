/*
 * Checks which log entries the collector component keeps, and that just one collector is
 * registered at a time. The fixture turns logging on before it adds the collector; the tests then
 * write log lines and compare its flat errorList.
 */
#include "online/ExceptionLogCheck.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

class ExceptionLogCheckTest : public ::testing::Test {
protected:
    ExceptionLogCheckTest() {
        engine::Log::SetEnabled(true);
        collector = engine::GameObject::Create("ExceptionLogCheck")->AddComponent<ExceptionLogCheck>();
    }
    engine::Application app;
    ExceptionLogCheck* collector = nullptr;
};

TEST_F(ExceptionLogCheckTest, KeepsErrorsAndExceptionsWithTheirStacks) {
    engine::Log::Info("an ordinary line");
    engine::Log::Warning("a warning");
    engine::Log::Exception("boom", "");
    engine::Log::Write(engine::LogType::ERROR, "bad", "at Frame");
    // A kept entry adds two strings, the message and then its stack, so two entries make four
    // elements; an empty stack still takes its place.
    EXPECT_EQ(collector->errorList, (std::vector<std::string>{"boom", "", "bad", "at Frame"}));
}

TEST_F(ExceptionLogCheckTest, ALaterCopyCollectsNothingAndAGoneCollectorIsNotCalled) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<ExceptionLogCheck>();
    EXPECT_EQ(ExceptionLogCheck::instance, collector);
    engine::Log::Error("once");
    EXPECT_TRUE(second->errorList.empty());
    // One error is a message and a stack, hence 2 for a single entry.
    EXPECT_EQ(collector->errorList.size(), 2u);
    engine::GameObject::DestroyImmediate(collector->gameObject());
    EXPECT_EQ(ExceptionLogCheck::instance, nullptr);
    engine::Log::Error("after");  // must not reach the destroyed collector
}

}  // namespace

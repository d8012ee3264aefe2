/*
 * Drives FrameworkSequence through chains of small handlers and checks who runs, in which order,
 * and when the sequence ends. Each test builds a chain with Create and Next, starts it, and
 * compares a journal of handler names with the expected order. A step either continues inside
 * Execute, so the chain runs within Start, or waits until the test calls Continue or Interrupt.
 * The current sequence is static state shared by the whole process, so the fixture clears it
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Log.h"
#include "framework/FrameworkSequence.h"

namespace BrannicFramework {
namespace {

// A step that records what happens to it and continues at once unless told to wait.
class Step : public FrameworkHandler {
  public:
    Step(std::string name, std::vector<std::string>& journal, bool continueAtOnce = true)
        : _name(std::move(name)), _journal(journal), _continueAtOnce(continueAtOnce) {}

    // The name goes into the journal before Continue, because Continue runs the successor on the
    // same stack. The other way round, a chain A, B, C would be recorded as C, B, A.
    void Execute() override {
        _journal.push_back(_name);
        if (_continueAtOnce) Continue();
    }
    void OnSequenceInterrupted() override { _journal.push_back(_name + " interrupted"); }

  private:
    std::string _name;
    std::vector<std::string>& _journal;
    bool _continueAtOnce;
};

// Adds nothing but a distinct type, so that the insert test can tell an exact class match from a
// match through the base.
class OtherStep : public Step {
    using Step::Step;
};

class FrameworkSequenceTest : public ::testing::Test {
  protected:
    // Create interrupts whatever sequence is current, so one left over from another test would be
    // stopped, and raise its End, in the middle of this one.
    FrameworkSequenceTest() { FrameworkSequence::SetLastSequence(nullptr); }
    ~FrameworkSequenceTest() override { FrameworkSequence::SetLastSequence(nullptr); }

    std::shared_ptr<Step> MakeStep(const std::string& name, bool continueAtOnce = true) {
        return std::make_shared<Step>(name, _journal, continueAtOnce);
    }
    std::vector<std::string> _journal;
};

TEST_F(FrameworkSequenceTest, AnEmptyNameIsDefaultAndAnEmptySequenceStaysCurrent) {
    auto sequence = FrameworkSequence::Create("");
    EXPECT_EQ(sequence->Name(), "Default");
    // There is no handler to continue, so nothing ends the sequence.
    sequence->Start();
    EXPECT_EQ(FrameworkSequence::LastSequence(), sequence);
    EXPECT_TRUE(_journal.empty());
}

TEST_F(FrameworkSequenceTest, AChainThatContinuesAtOnceRunsInsideStartAndEndsOnce) {
    int ends = 0;
    auto sequence =
        FrameworkSequence::Create("Chain")->Next(MakeStep("A"))->Next(MakeStep("B"))->Next(MakeStep("C"));
    sequence->End.add(test::TestLifetime(), [&] { ++ends; });
    sequence->Start();
    EXPECT_EQ(_journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
    // The Continue calls nest: A's is still on the stack while B and C run, so A is the last to
    // report as the stack unwinds.
    EXPECT_EQ(sequence->CurrentHandler(), sequence->Handlers()[0])
        << "the first handler reports last: it continued into the whole chain";
}

TEST_F(FrameworkSequenceTest, CreatingASequenceStopsTheCurrentOneBeforeTheNewOneStarts) {
    auto first = FrameworkSequence::Create("First")->Next(MakeStep("A", false));
    int firstEnds = 0;
    first->End.add(test::TestLifetime(), [&] { ++firstEnds; });
    first->Start();

    engine::LogCapture log;
    auto second = FrameworkSequence::Create("Second");
    EXPECT_EQ(firstEnds, 1);
    // The slot is empty rather than holding Second, because Create only stops the old sequence;
    // Start is what makes the new one current.
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
    EXPECT_TRUE(
        log.contains("[Framework] Interrupt previous sequence because another one has started, current = "
                     "Second, previous = First"));
}

TEST_F(FrameworkSequenceTest, AHandlerOfAStoppedChainStillRunsItsSuccessorWhenItContinues) {
    auto waiting = MakeStep("A", false);
    {
        auto old = FrameworkSequence::Create("Old")->Next(waiting)->Next(MakeStep("B"));
        old->Start();
    }
    auto current = FrameworkSequence::Create("Current")->Next(MakeStep("X", false));
    current->Start();
    waiting->Continue();
    // A and X both wait, so the journal holds A, X until A continues into B. B continues at once
    // and reaches the end of the old chain, while X has still not continued.
    EXPECT_EQ(_journal, (std::vector<std::string>{"A", "X", "B"}));
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr) << "the old chain's end clears whatever is current";
}

TEST_F(FrameworkSequenceTest, ASequenceHeldOnlyAsCurrentSurvivesUntilItsHandlerContinues) {
    auto waiting = MakeStep("A", false);
    int ends = 0;
    {
        auto sequence = FrameworkSequence::Create("Held")->Next(waiting)->Next(MakeStep("B"));
        sequence->End.add(test::TestLifetime(), [&] { ++ends; });
        sequence->Start();
    }
    // The local pointer is gone, so the static slot is what keeps the sequence and its End
    // subscription alive.
    ASSERT_NE(FrameworkSequence::LastSequence(), nullptr);
    waiting->Continue();
    EXPECT_EQ(_journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
}

TEST_F(FrameworkSequenceTest, ContinuingTwiceRunsTheSuccessorTwice) {
    auto a = MakeStep("A", false);
    auto sequence = FrameworkSequence::Create("Twice")->Next(a)->Next(MakeStep("B", false));
    sequence->Start();
    a->Continue();
    a->Continue();
    // B waits as well, so neither of its runs reaches the end of the chain; only the step from A
    // to B is repeated.
    EXPECT_EQ(_journal, (std::vector<std::string>{"A", "B", "B"}));
}

TEST_F(FrameworkSequenceTest, InterruptingAHandlerTellsItAndTheRestStopsAndDisablesIt) {
    auto a = MakeStep("A");
    auto b = MakeStep("B", false);
    auto c = MakeStep("C");
    int ends = 0;
    auto sequence = FrameworkSequence::Create("Flow")->Next(a)->Next(b)->Next(c);
    sequence->End.add(test::TestLifetime(), [&] { ++ends; });
    sequence->Start();
    _journal.clear();

    engine::LogCapture log;
    b->Interrupt();
    // A stands before B in the chain and is not told; the interruption travels from B to the end.
    EXPECT_EQ(_journal, (std::vector<std::string>{"B interrupted", "C interrupted"}));
    EXPECT_TRUE(log.contains("Sequence Flow has been interrupted"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);

    b->Continue();
    EXPECT_EQ(_journal.size(), 2u) << "an interrupted handler no longer advances";
    // C is last, so its Continue reaches the end of the chain again and raises End a second time.
    c->Continue();
    EXPECT_EQ(ends, 2) << "later handlers are not disabled";
}

TEST_F(FrameworkSequenceTest, InsertsLandNextToTheFirstHandlerOfExactlyThatClassAndRelink) {
    auto a = std::make_shared<OtherStep>("A", _journal, true);
    auto sequence = FrameworkSequence::Create("Insert")->Next(a)->Next(MakeStep("B"));
    auto x = MakeStep("X");
    // The list A, B becomes X, A, B. The next links have to change along with the list, because
    // they decide what Continue runs.
    sequence->InsertBefore<OtherStep>(x);
    ASSERT_EQ(sequence->Handlers().size(), 3u);
    EXPECT_EQ(sequence->Handlers()[0], x);
    EXPECT_EQ(x->nextHandler(), a);

    sequence->InsertAfter<OtherStep>(MakeStep("Y"));
    sequence->Start();
    EXPECT_EQ(_journal, (std::vector<std::string>{"X", "A", "Y", "B"}));

    engine::LogCapture log;
    auto lone = FrameworkSequence::Create("Lone")->Next(MakeStep("S"));
    lone->InsertAfter<OtherStep>(MakeStep("Z"));
    EXPECT_EQ(lone->Handlers().size(), 1u) << "Step is only the base of OtherStep, not a match";
    EXPECT_TRUE(log.contains("[Framework] Cant insert handler because specified type is not found"));
}

TEST_F(FrameworkSequenceTest, ConcatenatedHandlersReportToTheNewSequence) {
    auto other = FrameworkSequence::Create("Other")->Next(MakeStep("B"))->Next(MakeStep("C"));
    auto sequence = FrameworkSequence::Create("Main")->Next(MakeStep("A"));
    int mainEnds = 0, otherEnds = 0;
    sequence->End.add(test::TestLifetime(), [&] { ++mainEnds; });
    other->End.add(test::TestLifetime(), [&] { ++otherEnds; });
    sequence->Concat(*other);
    // Concat leaves the other list intact, yet its handlers now report to Main, which is why C
    // ends Main and Other's count stays 0.
    EXPECT_EQ(other->Handlers().size(), 2u);

    sequence->Start();
    EXPECT_EQ(_journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(mainEnds, 1);
    EXPECT_EQ(otherEnds, 0);
}

}  // namespace
}  // namespace BrannicFramework

/*
 * Checks the hub client by the exact frames on its stream: a test makes calls, compares what was
 * written, and pushes raw frames back as the hub. A call is an array of message id, method id and
 * arguments; an answer repeats the message id, and a broadcast has none. Frames are taken in on a
 * receiving thread and handed to the main thread, so results appear only after frames have run,
 * through Await, Settle or RunFramesUntil. The later tests cover damaged frames and the ways in
 * which a connection ends, where each waiting call still has to get an answer.
 */
#include "online/hub/room_hub_client.h"

#include <thread>

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/input_limits.h"
#include "base/log.h"
#include "platform/net/hub_channel.h"
#include "support/fake_hub.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "n" of grade 3 at seat 1 of room "r", whose turn it is.
const std::string kMember = "95 A1 72 03 01 A1 6E 94 C3 CA 40 00 00 00 CA 41 00 00 00 00";

// Method ids as they stand in a frame, with the byte that gives their type. The same bytes serve
// for a call and for its answer.
const std::string kStamp = "CE 1C FD EC 24";
const std::string kCheckAlive = "D2 CE 66 24 98";
const std::string kOnStamp = "CE 18 2A 5C 77";

// Turns each broadcast into a line of text, so that one comparison checks kind, content and order.
// It is also the owner that the client ties its broadcasts to.
struct Receiver : Owner, IRoomHubReceiver {
  void OnJoin(const JoinResponse& response) override {
    heard.push_back(fmt::format("OnJoin {}", response.CpuNum));
  }
  void OnAct(const ActResponse& response) override {
    heard.push_back(fmt::format("OnAct {}", response.CommandList.size()));
  }
  void OnStamp(const StampResponse& response) override {
    heard.push_back(fmt::format("OnStamp {} {}", response.PlayerId, response.StampId));
    // Runs while the broadcast is being handled, so a test can look at other state at that very
    // point.
    if (onStamp) onStamp();
  }
  void OnResult(const ResultResponse& response) override {
    heard.push_back("OnResult " + response.Result);
  }
  void OnCheckAlive() override { heard.push_back("OnCheckAlive"); }

  std::vector<std::string> heard;
  std::function<void()> onStamp;
};

// Holds one client connected to the fake hub. Its calls start with message id 1 in each test, and
// many frames below rely on that.
class RoomHubClientTest : public FrameTest {
 protected:
  std::shared_ptr<RoomHubClient> Connect(IRoomHubReceiver& to, const Owner& owner) {
    return RoomHubClient::Connect(HubChannel::Create("room", 50051), owner, to);
  }

  // With no frame to read it gives the hex of a placeholder, so the comparison fails and nothing
  // throws.
  std::string NextFrameHex() { return ToHex(hub.Stream()->NextFrame().value_or("(none)")); }
  void Push(const std::string& hex) { hub.Stream()->Push(FromHex(hex)); }

  template <class T>
  HubAnswer<T> Await(const Pending<HubAnswer<T>>& pending) {
    // Not an assertion, as the function has to return a value. If the time runs out, the answer
    // carries an error text instead of a value read too early.
    EXPECT_TRUE(RunFramesUntil([&] { return pending.IsReady(); }));
    return pending.IsReady() ? pending.Value() : HubAnswer<T>{.error = "(still waiting)"};
  }

  // Lets the receiving thread take what was pushed, and the main thread what it posted.
  void Settle() {
    // Sends a call as a mark and answers it. Frames are handled in order, so once the mark is
    // answered, all that was pushed before it has been handled too.
    const auto mark = client->CheckAlive("settle", 0);
    // Calls written before the mark are taken from the stream and dropped, so a test reads the
    // calls it wants to see before it settles.
    auto call = hub.Stream()->NextCall();
    while (call && call->methodId != HubMethodId("CheckAlive")) call = hub.Stream()->NextCall();
    hub.Stream()->Push(FakeHub::Answer(call.value(), "\xC3"));
    Await(mark);
  }

  // The order of these members matters: the client connects in its initialiser, which needs the
  // hub, the receiver and the registration to be in place.
  FakeHub hub;
  Receiver receiver;
  // The comma expression makes the registration run as part of building the members, ahead of the
  // client.
  const bool registered = (HubClientInitializer::Register(), true);
  std::shared_ptr<RoomHubClient> client = Connect(receiver, receiver);
};

// The third byte group is the method id and the next byte the length of the argument array: 97 for
// the seven of Join, 9D for the thirteen of FriendCreateOrJoin.
TEST_F(RoomHubClientTest, WritesEachCallAsIdsAndAnArgumentArray) {
  const Command pass{.playerId = 1, .turn = 7, .data = {}, .type = {CommandType::Pass}};
  const std::string g = "A1 67", r = "A1 72", v = "A1 76", n = "A1 6E";
  struct Case {
    std::function<void()> call;
    std::string frame;
  };
  // The second byte of each frame is the running message id, so the cases have to run in this
  // order. The last one sends 200, which no longer fits in a single byte and is written as CC C8.
  const Case cases[] = {
      {[&] { client->Join("g", 0, "v", 2, "n", 1, 3); },
       "93 01 CE 30 02 53 99 97 " + g + " 00 " + v + " 02 " + n + " 01 03"},
      {[&] {
         client->FriendCreateOrJoin("g", 0, "v", 2, "n", true, false, "r", "p", "x", 3, 1, true);
       },
       "93 02 CE 1F 1A 11 24 9D " + g + " 00 " + v + " 02 " + n + " C3 C2 " + r +
           " A1 70 A1 78 03 01 C3"},
      {[&] { client->Comeback("g", 0, "v"); }, "93 03 D2 9E 2D B9 0E 93 " + g + " 00 " + v},
      {[&] { client->Leave("r", "g", 0); }, "93 04 D2 FA 2F 32 60 93 " + r + " " + g + " 00"},
      {[&] { client->Ready("r", "g", 0, true); },
       "93 05 CE 0B CA 32 94 94 " + r + " " + g + " 00 C3"},
      {[&] { client->CheckAlive("g", 0); }, "93 06 " + kCheckAlive + " 92 " + g + " 00"},
      {[&] { client->Stamp("r", "g", 0, 5); }, "93 07 " + kStamp + " 94 " + r + " " + g + " 00 05"},
      {[&] { client->Act("r", "g", 0, pass, false); },
       "93 08 D2 8F D4 DD 2B 95 " + r + " " + g + " 00 " + ToHex(ToBytes(pass)) + " C2"},
      {[&] { client->Ready("r", "g", 200, false); },
       "93 09 CE 0B CA 32 94 94 " + r + " " + g + " CC C8 C2"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(NextFrameHex(), c.frame);
  }
}

// One-based ids belong to the connection and not to the process: the second client starts again
// from 1, on a stream of its own.
TEST_F(RoomHubClientTest, CountsMessageIdsFromOnePerConnection) {
  client->CheckAlive("g", 0);
  client->CheckAlive("g", 0);
  EXPECT_EQ(hub.Stream()->NextCall()->messageId, 1);
  EXPECT_EQ(hub.Stream()->NextCall()->messageId, 2);

  client->Dispose();
  client = Connect(receiver, receiver);
  client->CheckAlive("g", 0);
  EXPECT_EQ(hub.Streams().size(), 2u);
  EXPECT_EQ(hub.Stream()->NextCall()->messageId, 1);
}

// The answer to call 2 arrives before that to call 1. Each must end its own call, and the one for
// the unknown id 9 must disturb neither.
TEST_F(RoomHubClientTest, MatchesAnswersToTheirCallsInAnyOrder) {
  const auto joined = client->Join("g", 0, "v", 0, "n", 0, 0);
  const auto stamped = client->Stamp("r", "g", 0, 5);
  const auto joinCall = hub.Stream()->NextCall().value();
  const auto stampCall = hub.Stream()->NextCall().value();

  Push("93 02 " + kStamp + " C3");
  Push("93 09 " + kStamp + " C2");  // Nobody waits for 9.
  hub.Stream()->Push(FakeHub::Answer(joinCall, FromHex("94 " + kMember + " A0 A0 CA 41 F0 00 00")));
  EXPECT_EQ(stampCall.messageId, 2);

  const HubAnswer<bool> stamp = Await(stamped);
  EXPECT_TRUE(stamp.Ok());
  EXPECT_TRUE(stamp.value);
  const HubAnswer<JoinResult> join = Await(joined);
  ASSERT_TRUE(join.Ok()) << join.error;
  EXPECT_EQ(join.value.RoomMember.RoomId, "r");
  EXPECT_EQ(join.value.RoomMember.PlayerId, 1);
  EXPECT_EQ(join.value.TimeLimitSec, 30);
}

// An error frame has four items: message id, status, detail and message. A nil in either text is
// read as an empty one.
TEST_F(RoomHubClientTest, AnErrorFrameFailsItsCallWithStatusDetailAndMessage) {
  const auto first = client->Leave("r", "g", 0);
  const auto second = client->Leave("r", "g", 0);
  Push("94 01 0E C0 A4 64 6F 77 6E");  // 14, nil, "down".
  Push("94 02 CD 01 00 A1 64 C0");     // 256, "d", nil.
  EXPECT_THAT(Await(first), testing::FieldsAre(HubAnswerKind::Failed, false, 14, "", "down"));
  EXPECT_THAT(Await(second), testing::FieldsAre(HubAnswerKind::Failed, false, 256, "d", ""));
}

// The record has four fields. The first answer brings six items, the last of them an array that
// has to be skipped whole; the second brings one item, and the third none at all. None of these is
// an error.
TEST_F(RoomHubClientTest, AnswersSkipItemsBeyondTheRecordAndDefaultThoseMissing) {
  const auto longer = client->Comeback("g", 0, "v");
  const auto shorter = client->Comeback("g", 0, "v");
  const auto empty = client->Join("g", 0, "v", 0, "n", 0, 0);
  Push("93 01 D2 9E 2D B9 0E 96 " + kMember + " A1 78 01 02 C3 93 01 02 03");
  Push("93 02 D2 9E 2D B9 0E 91 " + kMember);
  Push("93 03 CE 30 02 53 99 90");

  const HubAnswer<ComebackResult> all = Await(longer);
  ASSERT_TRUE(all.Ok()) << all.error;
  EXPECT_THAT(all.value, testing::FieldsAre(testing::_, "x", RoomType::b, 2));
  const HubAnswer<ComebackResult> few = Await(shorter);
  ASSERT_TRUE(few.Ok()) << few.error;
  EXPECT_THAT(few.value, testing::FieldsAre(testing::_, "", RoomType::a, 0));
  EXPECT_EQ(few.value.RoomMember.Name, "n");
  const HubAnswer<JoinResult> failedJoin = Await(empty);
  ASSERT_TRUE(failedJoin.Ok()) << failedJoin.error;
  EXPECT_EQ(failedJoin.value.RoomMember.RoomId, "");
}

// The room has no pack for a seat that only says it is back, nor once the game is over.
TEST_F(RoomHubClientTest, ANilPackIsAnAnswer) {
  const auto ready = client->Ready("r", "g", 0, false);
  Push("93 01 CE 0B CA 32 94 C0");
  const HubAnswer<std::optional<GamePack>> answer = Await(ready);
  ASSERT_TRUE(answer.Ok()) << answer.error;
  // The call has succeeded, and it is the value that is empty. Callers must check both.
  EXPECT_FALSE(answer.value);
}

// An answer that has left the table of waiting calls must end its call, or nothing ever would.
TEST_F(RoomHubClientTest, AnAnswerThatCannotBeReadFailsItsCall) {
  // The second byte of each frame counts from 01 to 07, in step with the message ids of the calls
  // made in the loop below.
  const std::string cases[] = {
      "93 01 CE 0B CA 32 94 A1 78",           // A text for a pack.
      "93 02 CE 0B CA 32 94 92 C0 A1 78",     // A text for the round's state.
      "93 03 CE 0B CA 32 94 DD FF FF FF FF",  // A huge announced length.
      "93 04 CE 01 02 03 04 C0",              // A method that the hub does not have.
      "93 05 " + kStamp + " C3",              // The answer of another call.
      "94 06 A1 78 C0 C0",                    // An error without a status.
      "94 07 CD 01",                          // An error cut short.
  };
  std::vector<Pending<HubAnswer<std::optional<GamePack>>>> calls;
  for (const std::string& frame : cases) {
    // The call comes before its frame, so each answer finds a waiting call to end.
    calls.push_back(client->Ready("r", "g", 0, true));
    Push(frame);
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const HubAnswer<std::optional<GamePack>> answer = Await(calls[i]);
    EXPECT_EQ(answer.kind, HubAnswerKind::Failed) << cases[i];
    EXPECT_FALSE(answer.error.empty()) << cases[i];
  }
}

TEST_F(RoomHubClientTest, AFrameThatDoesNotParseStillFailsTheCallItNames) {
  // These 199 calls use up the ids to 199, so Ready gets 200. That id takes two bytes, CC C8, and
  // must still be read from a frame whose rest is broken.
  for (int i = 1; i < 200; ++i) client->CheckAlive("g", 0);
  const auto call = client->Ready("r", "g", 0, true);
  Push("93 CC C8 CE 0B CA 32 94 DD FF FF FF FF");
  EXPECT_EQ(Await(call).kind, HubAnswerKind::Failed);
}

// Seven frames are pushed and six are heard. The one with an unknown method id is passed over and
// does not stop those around it.
TEST_F(RoomHubClientTest, HandsBroadcastsOnInTheOrderOfArrival) {
  Push("92 " + kOnStamp + " 92 02 05");
  Push("92 CE 56 BF 1D 49 C0");
  Push("92 D2 B2 AA 5F 80 92 91 " + kMember + " 03");          // OnJoin
  Push("92 CE 34 21 60 DC 92 C0 92 94 01 07 91 14 91 01 C0");  // OnAct
  Push("92 CE 73 79 06 A9 93 A1 31 05 C3");                    // OnResult, short
  Push("95 " + kOnStamp + " 92 01 02 C0 C0 C0");  // Only arrays of 3 and 4 are answers.
  Push("92 CE 00 00 00 01 C0");                   // A broadcast that the app does not know.
  Settle();
  EXPECT_THAT(receiver.heard, ElementsAre("OnStamp 2 5", "OnCheckAlive", "OnJoin 3", "OnAct 1",
                                          "OnResult 1", "OnStamp 1 2"));
}

// Asks during each stamp whether the call has been answered. False for the first and true for the
// second shows that answers and broadcasts share one order.
TEST_F(RoomHubClientTest, AnswersKeepTheirPlaceAmongBroadcasts) {
  const auto left = client->Leave("r", "g", 0);
  std::vector<bool> answeredWhenHeard;
  receiver.onStamp = [&] { answeredWhenHeard.push_back(left.IsReady()); };
  Push("92 " + kOnStamp + " 92 01 01");
  Push("93 01 D2 FA 2F 32 60 C3");
  Push("92 " + kOnStamp + " 92 02 02");
  Settle();
  EXPECT_THAT(answeredWhenHeard, ElementsAre(false, true));
}

TEST_F(RoomHubClientTest, DropsFramesThatCannotBeReadAndReadsOn) {
  int warnings = 0;
  std::string last;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    // Other levels are left out, so the counts below cover the warnings alone.
    if (level != LogLevel::Warning) return;
    ++warnings;
    last = line;
  });
  // Each of these 14 frames costs one warning and nothing more. They cover empty and foreign data,
  // lengths beyond the end of the frame, values of the wrong type or out of range, and arrays
  // nested a hundred deep.
  const std::string cases[] = {
      "",
      FromHex("C1"),
      FromHex("90"),
      FromHex("91"),
      FromHex("A1 78"),
      FromHex("92 A1 78 C0"),
      FromHex("DD FF FF FF FF"),
      FromHex("92 " + kOnStamp + " DC FF FF"),
      FromHex("92 " + kOnStamp + " A1 78"),
      FromHex("92 " + kOnStamp + " C0"),
      FromHex("92 " + kOnStamp + " 92 CF FF FF FF FF FF FF FF FF 01"),
      FromHex("92 CE 73 79 06 A9 C0"),  // A result is never missing.
      FromHex("92 CE 34 21 60 DC 92 90 91 A1 78"),
      std::string(100, '\x91') + '\xC0',
  };
  for (const std::string& frame : cases) hub.Stream()->Push(frame);
  // An intact frame at the end shows that the stream is still being read.
  Push("92 " + kOnStamp + " 92 03 04");
  Settle();
  EXPECT_THAT(receiver.heard, ElementsAre("OnStamp 3 4"));
  // The first few are written, and the rest counted.
  EXPECT_EQ(warnings, kFoldedLinesShown);
  // Writes the summary at once, without the minute's wait. It names the frames beyond the first
  // few.
  FlushFoldedLogs();
  EXPECT_EQ(warnings, kFoldedLinesShown + 1);
  EXPECT_EQ(last, fmt::format("… {} more like it in the last minute",
                              std::size(cases) - kFoldedLinesShown));
}

// An OnJoin broadcast of exactly `bytes`, its one member's name padded to fit.
std::string JoinOfSize(std::size_t bytes) {
  // Gives the frame for a name of a certain length, and the loop corrects that length by the bytes
  // still missing. If the frame is too long the unsigned difference wraps, and adding it makes the
  // name shorter, as intended.
  const auto frame = [](std::size_t nameBytes) {
    RoomMember member = RoomMember::Create("r");
    member.Name.assign(nameBytes, 'x');
    return FromHex("92 D2 B2 AA 5F 80") + ToBytes(JoinResponse{.Members = {{member}}});
  };
  // The name's head grows with its length, so the padding is found in a few steps.
  std::size_t name = 1000;
  while (frame(name).size() != bytes) name += bytes - frame(name).size();
  return frame(name);
}

// The limit itself is allowed, and one byte more ends the connection. Unlike a frame that does not
// parse, this one is not skipped: the waiting call fails, the stream is cancelled and the stamp
// behind it stays unread.
TEST_F(RoomHubClientTest, AFrameAboveTheLimitBreaksTheStream) {
  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  const auto waiting = client->Ready("r", "g", 0, true);
  hub.Stream()->Push(JoinOfSize(kMaxHubFrameBytes));
  Settle();
  EXPECT_THAT(receiver.heard, ElementsAre("OnJoin 0")) << "a frame at the limit is read";

  hub.Stream()->Push(JoinOfSize(kMaxHubFrameBytes + 1));
  Push("92 " + kOnStamp + " 92 03 04");
  EXPECT_EQ(Await(waiting).kind, HubAnswerKind::Failed);
  EXPECT_TRUE(RunFramesUntil([&] { return client->WaitForDisconnect().IsReady(); }));
  EXPECT_TRUE(hub.Stream()->Cancelled());
  EXPECT_THAT(receiver.heard, ElementsAre("OnJoin 0")) << "nothing after it is read";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("taken as broken"));
}

TEST_F(RoomHubClientTest, BroadcastsStopWithTheReceiversOwner) {
  auto other = std::make_unique<Receiver>();
  const auto second = Connect(*other, *other);
  // The receiver is gone before the broadcast arrives. Delivering it would reach into freed
  // memory, so the client has to drop it and still report the end of the stream.
  other.reset();
  hub.Stream()->Push(FromHex("92 " + kOnStamp + " 92 03 04"));
  hub.Stream()->End();
  EXPECT_TRUE(RunFramesUntil([&] { return second->WaitForDisconnect().IsReady(); }));
}

// A call after the end fails without a frame having to run, and writes nothing: the one frame on
// the stream is that of the first call.
TEST_F(RoomHubClientTest, TheEndOfTheStreamFailsWaitingAndLaterCalls) {
  const auto waiting = client->Ready("r", "g", 0, true);
  hub.Stream()->End();
  EXPECT_EQ(Await(waiting).kind, HubAnswerKind::Failed);
  EXPECT_TRUE(RunFramesUntil([&] { return client->WaitForDisconnect().IsReady(); }));

  const auto later = client->Leave("r", "g", 0);
  ASSERT_TRUE(later.IsReady());
  EXPECT_EQ(later.Value().kind, HubAnswerKind::Failed);
  EXPECT_EQ(hub.Stream()->Written().size(), 1u);
}

TEST_F(RoomHubClientTest, ACallThatCannotBeWrittenFailsAtOnce) {
  hub.Stream()->FailWrites();
  const auto call = client->Leave("r", "g", 0);
  // The answer is there as soon as the call returns, since no hub will ever reply to a call that
  // was not sent.
  ASSERT_TRUE(call.IsReady());
  EXPECT_EQ(call.Value().kind, HubAnswerKind::Failed);
}

// Tells two outcomes apart: a call that was waiting at disposal is cancelled, while one made
// afterwards fails. A second disposal changes nothing.
TEST_F(RoomHubClientTest, DisposalCancelsWaitingCallsAndRefusesLaterOnes) {
  const auto waiting = client->Ready("r", "g", 0, true);
  client->Dispose();
  client->Dispose();
  EXPECT_TRUE(client->IsDisposed());
  EXPECT_TRUE(hub.Stream()->WritesClosed());
  EXPECT_TRUE(hub.Stream()->Cancelled());
  EXPECT_EQ(Await(waiting).kind, HubAnswerKind::Cancelled);
  EXPECT_TRUE(RunFramesUntil([&] { return client->WaitForDisconnect().IsReady(); }));

  const auto later = client->Stamp("r", "g", 0, 1);
  ASSERT_TRUE(later.IsReady());
  EXPECT_EQ(later.Value().kind, HubAnswerKind::Failed);
  EXPECT_EQ(hub.Stream()->Written().size(), 1u);
}

// A one-way call is an array of two, without a message id, so no answer could be matched to it. It
// counts as done at once, with the default value of its result.
TEST_F(RoomHubClientTest, TheOneWayViewSendsWithoutIdsAndWaitsForNothing) {
  RoomHubClient& oneWay = client->OneWay();
  const auto stamped = oneWay.Stamp("r", "g", 0, 5);
  ASSERT_TRUE(stamped.IsReady());
  EXPECT_TRUE(stamped.Value().Ok());
  EXPECT_FALSE(stamped.Value().value);
  EXPECT_EQ(NextFrameHex(), "92 " + kStamp + " 94 A1 72 A1 67 00 05");
  // The first ordinary call still gets id 1, so the one-way call has not used up a number.
  client->CheckAlive("g", 0);
  EXPECT_EQ(hub.Stream()->NextCall()->messageId, 1);

  // The view only sends. Ending the connection or waiting for its end is left to the client it
  // came from, whose disposal also makes the view's calls fail.
  EXPECT_THROW(oneWay.OneWay(), std::logic_error);
  EXPECT_THROW(oneWay.Dispose(), std::logic_error);
  EXPECT_THROW(oneWay.WaitForDisconnect(), std::logic_error);
  client->Dispose();
  EXPECT_EQ(oneWay.Join("g", 0, "v", 0, "n", 0, 0).Value().kind, HubAnswerKind::Failed);
}

// Tests of the room connection rely on the fake refusing and delaying as a real channel would.
TEST_F(RoomHubClientTest, TheFakeHubRefusesAndDelaysAsAServerWould) {
  using std::chrono::milliseconds;
  hub.SetConnectDelay(milliseconds(100));
  const auto slow = HubChannel::Create("slow", 1);
  EXPECT_EQ(slow->GetState(), HubChannel::State::Connecting);
  // Ten milliseconds are less than the delay of a hundred, so this wait runs out and the next one
  // succeeds.
  EXPECT_FALSE(slow->WaitForConnected(0.01, {}));
  EXPECT_TRUE(slow->WaitForConnected(1, {}));

  hub.SetRefusing(true);
  EXPECT_EQ(slow->GetState(), HubChannel::State::TransientFailure);
  EXPECT_FALSE(slow->OpenStream());
  // Lifts the refusal from another thread while the main thread is already waiting, so the wait
  // has to notice the change.
  std::thread lift([&] {
    std::this_thread::sleep_for(milliseconds(50));
    hub.SetRefusing(false);
  });
  EXPECT_TRUE(slow->WaitForConnected(1, {}));
  lift.join();

  const auto stream = slow->OpenStream();
  slow->Shutdown();
  // Shutting the channel down also ends the streams opened from it, so a reader gets an end and
  // does not block.
  EXPECT_EQ(stream->Read(), std::nullopt);
  EXPECT_EQ(slow->GetState(), HubChannel::State::Shutdown);
  // The first target comes from the fixture's own client.
  EXPECT_THAT(hub.Targets(), ElementsAre("room:50051", "slow:1"));
}

// Connecting throws in both cases, so a caller never holds a client without a stream.
TEST_F(RoomHubClientTest, ConnectingNeedsAStream) {
  hub.SetRefusing(true);
  EXPECT_THROW(Connect(receiver, receiver), std::runtime_error);
  EXPECT_THROW(RoomHubClient::Connect(nullptr, receiver, receiver), std::runtime_error);
}

}  // namespace
}  // namespace diraraz

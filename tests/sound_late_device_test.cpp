// The sound output whose device opens after the game (the Windows wave
// device after the first frame, the Linux plugin once loaded): the game is
// told at once that it plays, the device opens only when the front end hands
// it over, on the stream the game gave, and without a device the stream is
// still read, in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LateDeviceOutput.h"

namespace tikirama {
namespace {

using namespace std::chrono_literals;

// A stream that counts its reads.
class CountingStream : public SoundStream {
 public:
  Pull Fill(std::span<std::int16_t> interleaved) override {
    std::fill(interleaved.begin(), interleaved.end(), std::int16_t{0});
    ++reads;
    return Pull::More;
  }
  bool Idle() const override { return false; }
  std::atomic<int> reads{0};
};

// A device that only says what was asked of it, and on which stream.
class ScriptedDevice : public SoundOutput {
 public:
  ScriptedDevice(bool present, std::vector<std::string>& calls, SoundStream*& opened)
      : present_(present), calls_(calls), opened_(opened) {}
  bool Open(SoundStream& stream) override {
    calls_.push_back("open");
    if (present_) opened_ = &stream;
    return present_;
  }
  void Resume() override { calls_.push_back("resume"); }
  void Close() override { calls_.push_back("close"); }

 private:
  bool present_;
  std::vector<std::string>& calls_;
  SoundStream*& opened_;
};

struct Rig {
  explicit Rig(bool present) : present(present) {}
  bool OpenDevice() { return output.OpenDevice(std::make_unique<ScriptedDevice>(present, calls, opened)); }
  bool present;
  std::vector<std::string> calls;
  SoundStream* opened = nullptr;
  CountingStream stream;
  LateDeviceOutput output;
};

TEST(LateDeviceOutput, PlaysAtOnceButOpensTheDeviceOnlyWhenTold) {
  Rig rig(true);
  EXPECT_TRUE(rig.output.Open(rig.stream));
  rig.output.Resume();  // a sound asked for before the first frame
  EXPECT_TRUE(rig.calls.empty());

  EXPECT_TRUE(rig.OpenDevice());
  EXPECT_EQ(rig.opened, &rig.stream);
  EXPECT_TRUE(rig.output.OnDevice());
  EXPECT_FALSE(rig.OpenDevice());  // a second time changes nothing
  rig.output.Resume();
  rig.output.Close();
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"open", "resume", "close"}));
}

TEST(LateDeviceOutput, WithoutADeviceReadsTheStreamInSilence) {
  Rig rig(false);
  ASSERT_TRUE(rig.output.Open(rig.stream));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(rig.stream.reads, 0);  // nothing reads before the device is opened

  EXPECT_FALSE(rig.OpenDevice());
  EXPECT_FALSE(rig.output.OnDevice());
  for (int i = 0; i < 100 && rig.stream.reads == 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_GT(rig.stream.reads, 0);
  rig.output.Close();
  const int reads = rig.stream.reads;
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(rig.stream.reads, reads);
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"open"}));
}

TEST(LateDeviceOutput, ClosedBeforeTheDeviceComesNeverOpensIt) {
  Rig rig(true);
  ASSERT_TRUE(rig.output.Open(rig.stream));
  rig.output.Close();
  EXPECT_FALSE(rig.OpenDevice());
  EXPECT_TRUE(rig.calls.empty());
  EXPECT_EQ(rig.opened, nullptr);
}

}  // namespace
}  // namespace tikirama

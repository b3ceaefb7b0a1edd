/*
 * Plays spins whose pay lines are fixed in advance and checks which result sounds follow, and in
 * what order. Each test sets the last wager and queues its pay lines before StartSpin, which also
 * plays the bonus spins that the first line brings. SoundsOf then reads the machine's log, keeps
 * the sounds named in ResultSounds and folds each run of credit sounds into one entry with its
 * count.
 */
#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

const std::vector<std::string> ResultSounds = {"PlayWinSound", "PlayLoseSound", "PlayBonusSound",
                                               "PlayJackpotSound", "PlayCreditSound"};

// The sounds after the reels of each spin stop, in order, with the credit
// sounds of a count-up folded into "PlayCreditSound x N".
std::vector<std::string> SoundsOf(const TestMachine& machine) {
  std::vector<std::string> sounds;
  int credits = 0;
  // Turns the credits counted so far into one entry, or none if there were none. It runs before
  // another sound is added, to keep the order, and once after the loop, or a spin that ends in
  // credits would lose them.
  const auto endCountUp = [&] {
    if (credits > 0) sounds.push_back("PlayCreditSound x " + std::to_string(credits));
    credits = 0;
  };
  for (const auto& sound : machine.system.log.Only(ResultSounds)) {
    if (sound == "PlayCreditSound") {
      ++credits;
      continue;
    }
    endCountUp();
    sounds.push_back(sound);
  }
  endCountUp();
  return sounds;
}

TEST(SpinSounds, AJackpotSoundsTheSirenOnly) {
  TestMachine machine(1);
  machine.session.LastWager = 1;
  machine.QueuePayLine(0, 0, 0);
  machine.rules.StartSpin();
  // Five sirens, then the 100 credits, with no win sound in between.
  EXPECT_EQ(SoundsOf(machine), (std::vector<std::string>{"PlayJackpotSound", "PlayJackpotSound", "PlayJackpotSound",
                                                         "PlayJackpotSound", "PlayJackpotSound",
                                                         "PlayCreditSound x 100"}));
}

TEST(SpinSounds, AWinSoundsOnceThenOncePerCredit) {
  TestMachine machine(1);
  machine.session.LastWager = 3;
  machine.QueuePayLine(5, 0, 2);  // row 6, 2 x 3
  machine.rules.StartSpin();
  EXPECT_EQ(SoundsOf(machine), (std::vector<std::string>{"PlayWinSound", "PlayCreditSound x 6"}));
}

TEST(SpinSounds, ALossSoundsTheLoseSound) {
  TestMachine machine(1);
  machine.session.LastWager = 3;
  machine.QueuePayLine(6, 6, 6);
  machine.rules.StartSpin();
  EXPECT_EQ(SoundsOf(machine), (std::vector<std::string>{"PlayLoseSound"}));
}

TEST(SpinSounds, SpinTilYouWinIsAnnouncedOnceThenSilentUntilItsWin) {
  TestMachine machine(2);
  machine.session.LastWager = 1;
  // This line starts the bonus and has no win or lose sound of its own. The next two lines lose in
  // silence.
  machine.QueuePayLine(0, 6, 0);
  machine.QueuePayLine(1, 2, 3, StripVariant::Bonus);
  machine.QueuePayLine(2, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(0, 0, 3, StripVariant::Bonus);  // row 3, 12 x 1
  machine.rules.StartSpin();
  EXPECT_EQ(SoundsOf(machine), (std::vector<std::string>{"PlayBonusSound", "PlayWinSound", "PlayCreditSound x 12"}));
}

TEST(SpinSounds, FreeSpinsAreAnnouncedAndTheirLossesSoundLikeLosses) {
  TestMachine machine(0);
  machine.session.LastWager = 1;
  machine.QueuePayLine(6, 7, 6);
  machine.QueuePayLine(0, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(5, 5, 5, StripVariant::Bonus);  // row 5, 5 x 1
  machine.QueuePayLine(0, 3, 4, StripVariant::Bonus);
  machine.rules.StartSpin();
  // The line that starts the free spins gives the bonus sound; the three after it give a loss, a
  // win of 5 and a loss.
  EXPECT_EQ(SoundsOf(machine), (std::vector<std::string>{"PlayBonusSound", "PlayLoseSound", "PlayWinSound",
                                                         "PlayCreditSound x 5", "PlayLoseSound"}));
}

}  // namespace
}  // namespace tikirama::testing

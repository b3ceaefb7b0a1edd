// The eight play operations: which sound each asks for and how, their gates,
// the random choice of the win and lose sounds, and the memory images.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "SoundBoard.h"
#include "fakes/LocalFileStore.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
// The flags expected for a sound held in memory: the player is then handed the bytes of the image
// instead of a path.
constexpr auto FromMemory = SoundFlags::ReturnAtOnce | SoundFlags::SilentIfUnplayable | SoundFlags::InMemory;

struct Request {
  std::string sound;
  SoundFlags flags;
  bool operator==(const Request&) const = default;
};

// GoogleTest prints a Request through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Request& r) {
  return out << '"' << r.sound << "\" flags " << static_cast<unsigned>(r.flags);
}

class RecordingPlayer : public SoundPlayer {
 public:
  bool Play(std::string_view sound, SoundFlags flags) override {
    // The view is copied into a string, because the test looks at the request after the call has
    // ended, when the viewed text may be gone.
    requests.push_back({std::string(sound), flags});
    return true;
  }
  std::vector<Request> requests;
};

class FakeSwitches : public SoundSwitches {
 public:
  bool IsChecked(SoundItem item) const override { return checked[static_cast<std::size_t>(item)]; }
  // Indexed by the value of SoundItem, with every item checked at first. If the enumeration grew,
  // the new entries would start as false until this list was extended.
  std::array<bool, SoundItemCount> checked{true, true, true, true, true, true};
};

// Returns a scripted number and writes every call into a log shared with the
// gate, so that the order of reseeding and gate checks can be seen.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<std::string>& log) : log_(log) {}
  void Reseed() override { log_.push_back("reseed"); }
  double Uniform() override {
    log_.push_back("uniform");
    return value;
  }
  // Uniform returns this same number until a test changes it. The starting 0 selects TIKIRA.WAV
  // for a win and TIKIR0.WAV for a loss, which the table of operations relies on.
  double value = 0;

 private:
  std::vector<std::string>& log_;
};

class RecordingMusic : public MusicSwitch {
 public:
  void SwitchOn() override {}
  void SwitchOff() override {}
  void SoundOff() override {}
  void CloseMusic() override { ++closed; }
  void Shutdown() override {}
  bool MidiOpen() const override { return false; }
  int closed = 0;
};

// Surrounds a real SoundBoard with fakes and a directory of small image files. The members are
// public because the gate test hands the fixture to lambdas that change them. The constructor does
// not build the board, so a test can alter the files before calling MakeBoard.
class Board : public ::testing::Test {
 public:
  Board() {
    // The process number keeps test programs that run at the same time out of each other's files.
    dir_ = fs::temp_directory_path() / ("tikirama-board-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    session_.AppDir = dir_.string();
    // The board does not decode its images, so any distinct bytes will do.
    for (const auto& [name, bytes] : Images()) std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  ~Board() override {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  static std::vector<std::pair<std::string, std::string>> Images() {
    return {{"TIKIR6.WAV", "stop image"}, {"TIKIR9.WAV", "spin image"},
            {"TIKIR8.WAV", "jackpot image"}, {"TIKIRG.WAV", "credit image"}};
  }
  SoundBoard& MakeBoard() {
    // A second call destroys the earlier board and builds a new one, so a reference from the first
    // call must not be used afterwards. The callback reads minimized_ each time it is asked, which
    // lets a test minimize the window after the board exists.
    board_.emplace(session_, files_, random_, player_, switches_, [this] {
      log_.push_back("gate");
      return minimized_;
    });
    return *board_;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  GameSession session_;
  fakes::LocalFileStore files_;
  // Must stay above random_, which keeps a reference to it. In the same way board_ comes last, so
  // that it is destroyed before the objects it was given.
  std::vector<std::string> log_;
  ScriptedRandom random_{log_};
  RecordingPlayer player_;
  FakeSwitches switches_;
  bool minimized_ = false;
  std::optional<SoundBoard> board_;
};

using Operation = void (SoundEffects::*)();

struct OperationCase {
  const char* name;
  Operation play;
  std::optional<SoundItem> item;  // the menu item that switches it, if any
  std::string sound;              // a file name, or the image's bytes for memory sounds
  SoundFlags flags;
  bool fromFile;
};

const std::vector<OperationCase>& Operations() {
  // Built once and shared by the tests. The rows for win and lose name the files that a random
  // number of 0 selects.
  static const std::vector<OperationCase> cases{
      {"spin", &SoundEffects::PlaySpinSound, SoundItem::Spin, "spin image", FromMemory, false},
      {"stop", &SoundEffects::PlayStopSound, SoundItem::Stop, "stop image", FromMemory, false},
      {"win", &SoundEffects::PlayWinSound, SoundItem::Win, "TIKIRA.WAV", SoundFlags::WaitForEnd, true},
      {"lose", &SoundEffects::PlayLoseSound, SoundItem::Lose, "TIKIR0.WAV", SoundFlags::WaitForEnd, true},
      {"coin", &SoundEffects::PlayCoinSound, SoundItem::Coin, "TIKIR7.WAV", SoundFlags::ReturnAtOnce, true},
      {"credit", &SoundEffects::PlayCreditSound, SoundItem::Credit, "credit image", FromMemory, false},
      {"jackpot", &SoundEffects::PlayJackpotSound, std::nullopt, "jackpot image", FromMemory, false},
      {"bonus", &SoundEffects::PlayBonusSound, std::nullopt, "TIKIRF.WAV", SoundFlags::WaitForEnd, true},
  };
  return cases;
}

TEST_F(Board, EachOperationAsksForItsOwnSoundInItsOwnWay) {
  SoundEffects& board = MakeBoard();
  for (const auto& op : Operations()) {
    // Starting from an empty list lets the comparison show that an operation makes exactly one
    // request, not merely that the right one is among several.
    player_.requests.clear();
    (board.*op.play)();
    const Request expected{op.fromFile ? Path(op.sound) : op.sound, op.flags};
    EXPECT_EQ(player_.requests, std::vector<Request>{expected}) << op.name;
  }
}

TEST_F(Board, NothingPlaysWhileTheWindowIsMinimized) {
  SoundEffects& board = MakeBoard();
  minimized_ = true;
  for (const auto& op : Operations()) (board.*op.play)();
  EXPECT_TRUE(player_.requests.empty());
}

TEST_F(Board, NothingPlaysWithSoundOffNotEvenTheJackpotOrTheBonus) {
  SoundEffects& board = MakeBoard();
  session_.SoundOn = false;
  for (const auto& op : Operations()) (board.*op.play)();
  EXPECT_TRUE(player_.requests.empty());
}

TEST_F(Board, EachItemSilencesOnlyItsOwnSound) {
  SoundEffects& board = MakeBoard();
  for (const auto& switched : Operations()) {
    // The jackpot and the bonus have no menu item, so there is nothing to uncheck. The other six
    // are each tried against all eight operations, 48 combinations in total.
    if (!switched.item) continue;
    // Undoes the item switched off in the previous round.
    switches_.checked.fill(true);
    switches_.checked[static_cast<std::size_t>(*switched.item)] = false;
    for (const auto& op : Operations()) {
      player_.requests.clear();
      (board.*op.play)();
      // This compares pointers, not text. It works because both loops walk the same static table,
      // so equal pointers mean the same row.
      EXPECT_EQ(player_.requests.empty(), op.name == switched.name)
          << op.name << " with " << switched.name << " unchecked";
    }
  }
}

TEST_F(Board, JackpotAndBonusIgnoreTheSixItems) {
  SoundEffects& board = MakeBoard();
  switches_.checked.fill(false);
  board.PlayJackpotSound();
  board.PlayBonusSound();
  EXPECT_EQ(player_.requests, (std::vector<Request>{{"jackpot image", FromMemory},
                                                    {Path("TIKIRF.WAV"), SoundFlags::WaitForEnd}}));
}

TEST_F(Board, TheChoiceOfWinAndLoseSoundsReseedsBeforeTheGateEvenWhenClosed) {
  // A closed gate ends the operation before a number is drawn, so "uniform" appears in the open
  // case alone, while "reseed" comes first in all four.
  const struct {
    const char* what;
    std::function<void(Board&)> close;
    std::vector<std::string> expected;
  } cases[] = {
      {"open", [](Board&) {}, {"reseed", "gate", "uniform"}},
      {"minimized", [](Board& b) { b.minimized_ = true; }, {"reseed", "gate"}},
      {"sound off", [](Board& b) { b.session_.SoundOn = false; }, {"reseed", "gate"}},
      {"items off", [](Board& b) { b.switches_.checked.fill(false); }, {"reseed", "gate"}},
  };
  for (const auto& c : cases) {
    MakeBoard();
    // The previous case may have closed something, so everything is opened again before this case
    // closes its own part.
    minimized_ = false;
    session_.SoundOn = true;
    switches_.checked.fill(true);
    c.close(*this);
    for (const Operation play : {&SoundEffects::PlayWinSound, &SoundEffects::PlayLoseSound}) {
      log_.clear();
      (*board_.*play)();
      EXPECT_EQ(log_, c.expected) << c.what;
    }
  }
}

TEST_F(Board, TheRandomNumberPicksTheWinLetterAndTheLoseDigit) {
  // The rows agree with five equal parts for the letter and six for the digit. For 0.34, 5 x 0.34
  // = 1.7 gives the second letter, B, and 6 x 0.34 = 2.04 gives digit 2. The last row shows that a
  // number just below 1 stays within E and 5.
  const struct {
    double r;
    char letter, digit;
  } cases[] = {{0.0, 'A', '0'},   {0.19, 'A', '1'},  {0.2, 'B', '1'},        {0.34, 'B', '2'},
               {0.5, 'C', '3'},   {0.79, 'D', '4'},  {0.84, 'E', '5'},       {0.99, 'E', '5'},
               {0.999999999, 'E', '5'}};
  SoundEffects& board = MakeBoard();
  for (const auto& c : cases) {
    random_.value = c.r;
    player_.requests.clear();
    board.PlayWinSound();
    board.PlayLoseSound();
    EXPECT_EQ(player_.requests, (std::vector<Request>{{Path(std::string("TIKIR") + c.letter + ".WAV"), SoundFlags::WaitForEnd},
                                                      {Path(std::string("TIKIR") + c.digit + ".WAV"), SoundFlags::WaitForEnd}}))
        << "r = " << c.r;
  }
}

TEST_F(Board, TheFourMemorySoundsAreReadOnceAtStartUp) {
  SoundEffects& board = MakeBoard();
  // The board already exists here, so neither the new contents nor the removed file may affect
  // what it plays.
  for (const auto& [name, bytes] : Images()) std::ofstream(dir_ / name, std::ios::binary) << "replaced";
  fs::remove(dir_ / "TIKIR9.WAV");
  board.PlaySpinSound();
  board.PlayStopSound();
  board.PlayJackpotSound();
  board.PlayCreditSound();
  EXPECT_EQ(player_.requests, (std::vector<Request>{{"spin image", FromMemory},
                                                    {"stop image", FromMemory},
                                                    {"jackpot image", FromMemory},
                                                    {"credit image", FromMemory}}));
}

TEST_F(Board, AMemorySoundMissingAtStartUpIsAnEmptyImage) {
  // Removed before the board is built, unlike in the test above. The request is still made, with
  // no bytes in it, and a file that appears later is not picked up.
  fs::remove(dir_ / "TIKIR9.WAV");
  SoundEffects& board = MakeBoard();
  std::ofstream(dir_ / "TIKIR9.WAV", std::ios::binary) << "too late";
  board.PlaySpinSound();
  EXPECT_EQ(player_.requests, (std::vector<Request>{{"", FromMemory}}));
}

TEST_F(Board, CloseMusicReachesTheMusicPlayerWhenThereIsOne) {
  SoundBoard& board = MakeBoard();
  board.CloseMusic();  // no music player yet: nothing happens
  RecordingMusic music;
  board.SetMusicSwitch(&music);
  board.CloseMusic();
  // A count of 1 also shows that the call made before the switch was set is not kept and delivered
  // later.
  EXPECT_EQ(music.closed, 1);
}

}  // namespace
}  // namespace tikirama

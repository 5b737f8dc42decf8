#pragma once

#include <map>

#include "drive/driver.h"
#include "support/test_world.h"

namespace keyhole::test {

using Lines = std::vector<std::string>;
using SavedState = std::map<std::string, std::string>;

/// Plays the real game, with a saved state of its own. Any error in the log fails the test.
class Playing : public testing::Test {
protected:
    static constexpr float kRoundSeconds = 70;

    /// Starts the game on nothing but that saved state.
    void Install(const SavedState& saved = {});
    /// The same with the tutorial done; it waits for the lobby.
    void StartInLobby(SavedState saved = {});
    void Close() { _driver.reset(); }
    /// Closes the game and starts it again.
    void Restart();
    /// Waits until the lobby takes touches, closing the gifts if they came up.
    void AwaitLobby();

    /// From the lobby into play, skipping the offer. `side` is "Hide" or "Seek".
    void StartRound(std::string_view side);
    /// Lets the round run out, with the test player or standing still, and gives the state that it ends in.
    std::string FinishRound(bool autoplay);
    /// Plays the first round of a fresh game until it ends in that state. Bots are free to spoil a try, so it takes
    /// several seeds.
    void PlayTo(std::string_view state, std::string_view side, bool autoplay, const SavedState& saved = {});
    /// From any result screen, by its plain way out.
    void LeaveResult();
    /// The coins that a result screen says the round earned, once its reveal is over.
    int Earned() const;
    /// Waits for the ad that was asked for to come and go.
    void WatchAd();

    /// Taps one control after another.
    void Tap(std::initializer_list<std::string_view> controls) const {
        for (const std::string_view control : controls) Game().Tap(control);
    }

    template <class T>
    T& Service() const {
        return *Game().GetWorld().Services().Find<T>();
    }
    drive::Driver& Game() const { return *_driver; }
    drive::GameLook Look() const { return _driver->Look(); }
    std::string Saved(std::string_view key) const;
    /// The parameters of each analytics event of that name, oldest first: the values of those asked for, parted
    /// by spaces.
    Lines Events(std::string_view name, std::initializer_list<std::string_view> parameters) const;

    static SavedState::value_type Wallet(int coins, int keys);

    LogCapture log;
    drive::DriverOptions options;

private:
    std::optional<TemporaryFolder> _folder;
    std::unique_ptr<drive::Driver> _driver;
};

}  // namespace keyhole::test

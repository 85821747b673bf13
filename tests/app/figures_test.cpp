// What a player sees of the people on the road and of what stands there, on the test level staged per
// test: figures with head, body, legs and gun in their side's colours; legs that swing while running; a
// shot that kicks the gun back; a fall at death that stays down; a hit flash on the figure's own parts
// only; and a shadow on the ground under everything standing that goes where it goes. A figure is read
// through what it draws (its renderer's emitted shapes), as the painter would get it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/figure_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/render_frame.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/finish/chest_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

using Part = FigureRenderer::Part;
using Staging = std::function<void(LevelData&)>;

// A sideways position of the squad. Negated, it is the lane on the other side, at 1.35.
constexpr float kLeftLane = -1.35f;

// glm stores matrices by column, so m[3] is the fourth column, the translation. Making a vec3 of
// it drops the w component.
glm::vec3 At(const glm::mat4& m) {
    return glm::vec3(m[3]);
}

// The finders and CrateAt are public because the stagings and test parameters, which are written
// outside the class, call them.
class FiguresTest : public GameStartTest {
public:
    static Engine::GameObject* Squaddie();
    static Engine::GameObject* Enemy(size_t index);
    static ObstacleLevelData CrateAt(glm::vec3 at, int health) {
        ObstacleLevelData crate;
        crate.id = "obstacle_crate";
        crate.SetPosition(at);
        crate.SetHealth(health);
        return crate;
    }

protected:
    // Leaves the game at the menu without starting a run, so that each test can stage the level
    // first and then call Play.
    void SetUp() override {
        StartAtTheMenu();
        if (HasFatalFailure()) return;
    }

    // The test level, changed by the staging, stands in for the first level; the play button starts it.
    void Play(const Staging& stage = {}, MovementModeType mode = MovementModeType::Classic) {
        // The order matters: the level is changed, put in the first slot and loaded again, and
        // only then is play pressed. A change made after the load would miss the objects already
        // built from the level.
        LevelController* levels = LevelController::Instance();
        ASSERT_NE(levels, nullptr);
        std::shared_ptr<LevelData> fixture = levels->database->LoadLevel("content/levels/fixture_level.json");
        // The mode is set before the staging runs, so a staging could still override it.
        fixture->movementMode = mode;
        if (stage) stage(*fixture);
        levels->database->levels[0] = fixture;
        ASSERT_EQ(levels->LoadLevel(0), LevelLoadResult::Loaded);
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        ASSERT_TRUE(GameController::IsGameActive());
    }

    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230). The press and the release each get a frame of their own, so one tap
    // moves the game on by two frames. The component has to sit on a RectTransform, since the cast
    // is not checked.
    void Tap(Engine::Component& button) {
        const auto corners = static_cast<Engine::RectTransform*>(button.transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }

    // A finger dragging the squad to a lane.
    void SteerTo(float lane) { SteerBy(lane - PlayerBehavior::Instance()->SquadX()); }

    // The first obstacle of the spawner's list, or null when there is none.
    static Engine::GameObject* Obstacle() {
        const auto& obstacles = LevelController::Instance()->Spawner().Obstacles();
        return obstacles.empty() ? nullptr : obstacles.front().Get();
    }

    // What the figure draws this frame, part by part.
    static std::vector<Engine::ShapeDraw> Drawn(Engine::GameObject* object) {
        // A missing object and one without a figure both give an empty list. The renderer emits
        // into a frame made here, so nothing has to be painted and the game's own frame is left
        // alone.
        auto* figure = object != nullptr ? object->GetComponentInChildren<FigureRenderer>() : nullptr;
        if (figure == nullptr) return {};
        Engine::RenderFrame frame;
        figure->Emit(frame);
        return frame.shapes;
    }
    // A part's enum value is its place in the emitted list, so the list has to be a full figure;
    // an empty one must not be passed. The result refers into the caller's list and is valid only
    // as long as that list.
    static const Engine::ShapeDraw& PartOf(const std::vector<Engine::ShapeDraw>& drawn, Part part) {
        return drawn[static_cast<size_t>(part)];
    }
    // A part's centre in the object's own space: x right, y up from its feet, z forward.
    static glm::vec3 Local(Engine::GameObject* object, const std::vector<Engine::ShapeDraw>& drawn,
                           Part part) {
        return object->transform()->InverseTransformPoint(At(PartOf(drawn, part).localToWorld));
    }
    // The check for an empty list is needed because all_of is true for no elements, which would
    // make a figure that draws nothing count as lit.
    static bool AllPartsLit(const std::vector<Engine::ShapeDraw>& drawn) {
        return !drawn.empty() && std::all_of(drawn.begin(), drawn.end(),
                                             [](const Engine::ShapeDraw& d) { return d.emission.r > 0.2f; });
    }
    // Has a lower bar than AllPartsLit, 0 instead of 0.2, so even a faint glow on a single part
    // counts against the figure that was not hit.
    static bool AnyPartLit(const std::vector<Engine::ShapeDraw>& drawn) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [](const Engine::ShapeDraw& d) { return d.emission.r > 0.0f; });
    }
};

// The first character of the squad, or null when there is no squad, no character, or its reference
// no longer leads to one.
Engine::GameObject* FiguresTest::Squaddie() {
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    if (squad == nullptr || squad->Characters().empty()) return nullptr;
    CharacterBehavior* character = squad->Characters().front().Get();
    return character != nullptr ? character->gameObject() : nullptr;
}

// An index past the end gives null instead of reading outside the list, so tests can assert on the
// result.
Engine::GameObject* FiguresTest::Enemy(size_t index) {
    const auto& enemies = LevelController::Instance()->Spawner().Enemies();
    return index < enemies.size() ? enemies[index].Get() : nullptr;
}

// Holds a function that finds the figure instead of a pointer, and calls it only when the case is
// reached.
struct LookCase {
    const char* who;
    std::function<Engine::GameObject*()> find;
    float height;
    bool wearsRed;
    bool armed;
};

TEST_F(FiguresTest, FiguresShowHeadBodyLegsAndGunInTheirSidesColours) {
    Play();
    StepSeconds(0.5);
    const LookCase cases[] = {
        {"squad character", [] { return Squaddie(); }, 1.6f, false, true},
        {"grunt", [] { return Enemy(0); }, 1.8f, true, false},  // the test level's grunt is unarmed
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.who);
        Engine::GameObject* object = c.find();
        ASSERT_NE(object, nullptr);
        const std::vector<Engine::ShapeDraw> drawn = Drawn(object);
        // Guards the lookups below, which index the list by part without a range check.
        ASSERT_EQ(drawn.size(), FigureRenderer::kPartCount);
        const Engine::ShapeDraw& head = PartOf(drawn, Part::Head);
        const Engine::ShapeDraw& body = PartOf(drawn, Part::Body);
        EXPECT_EQ(head.kind, Engine::ShapeKind::Sphere);
        // The top of the head is its centre plus half the sphere's height. For the squad character
        // any top from 1.5 to 1.7 passes.
        EXPECT_NEAR(Local(object, drawn, Part::Head).y + head.size.y / 2.0f, c.height, 0.1f)
            << "the top stays where the capsule's was";
        EXPECT_GT(Local(object, drawn, Part::Head).y, Local(object, drawn, Part::Body).y);
        // The centre of each leg has to be below the lower edge of the body, which is the body's
        // centre minus half its height.
        for (const Part leg : {Part::LeftLeg, Part::RightLeg})
            EXPECT_LT(Local(object, drawn, leg).y, Local(object, drawn, Part::Body).y - body.size.y / 2.0f);
        EXPECT_LT(Local(object, drawn, Part::LeftLeg).x, Local(object, drawn, Part::RightLeg).x);
        // One comparison serves both sides: more red than blue must be true for an enemy and false
        // for the squad.
        EXPECT_EQ(body.color.r > body.color.b, c.wearsRed) << "squad in blue, enemies in red";

        auto* character = object->GetComponent<CharacterBehavior>();
        // An object without a CharacterBehavior, and a character without a gun, both count as
        // unarmed.
        GunBehavior* gun = character != nullptr ? character->Gun() : nullptr;
        EXPECT_EQ(gun != nullptr, c.armed);
        if (gun == nullptr) continue;
        // The gun is held out in the right hand, in front of the body at arm height.
        const glm::vec3 held = object->transform()->InverseTransformPoint(gun->transform()->position());
        const glm::vec3 hand = Local(object, drawn, Part::RightArm);
        EXPECT_NEAR(held.x, hand.x, 0.1f);
        EXPECT_NEAR(held.y, hand.y, 0.15f);
        EXPECT_GT(held.z, Local(object, drawn, Part::Body).z + 0.1f);
    }
}

TEST_F(FiguresTest, RunningSwingsTheLegsWhileAStandingFigureKeepsThemStill) {
    Play();
    Step();
    Engine::GameObject* runner = Squaddie();
    Engine::GameObject* stander = Enemy(0);  // enemies stand while the squad runs to them
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(stander, nullptr);
    // The ranges start inside out, so the first sample sets both the low and the high end.
    float runnerLow = 1e9f, runnerHigh = -1e9f, standerLow = 1e9f, standerHigh = -1e9f;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // Measured in the figure's own space, so the distance the runner covers along the road
        // does not count as a swing.
        const float runnerFoot = Local(runner, Drawn(runner), Part::LeftLeg).z;
        const float standerFoot = Local(stander, Drawn(stander), Part::LeftLeg).z;
        runnerLow = std::min(runnerLow, runnerFoot);
        runnerHigh = std::max(runnerHigh, runnerFoot);
        standerLow = std::min(standerLow, standerFoot);
        standerHigh = std::max(standerHigh, standerFoot);
    }
    EXPECT_GT(runnerHigh - runnerLow, 0.2f) << "the running leg goes forward and back";
    // The span alone would accept a leg moving from 0.1 to 0.4. These two checks require it to
    // pass to both sides of the figure's middle.
    EXPECT_GT(runnerHigh, 0.05f);
    EXPECT_LT(runnerLow, -0.05f);
    // Leaves room for rounding only.
    EXPECT_LT(standerHigh - standerLow, 1e-4f);
}

TEST_F(FiguresTest, AShotKicksTheGunBackAndItComesBackToTheHands) {
    Play();
    SteerTo(kLeftLane);  // toward the crate, which the squad shoots
    Engine::GameObject* shooter = Squaddie();
    ASSERT_NE(shooter, nullptr);
    GunBehavior* gun = shooter->GetComponent<CharacterBehavior>()->Gun();
    ASSERT_NE(gun, nullptr);
    // Measured against the body, so the whole figure's shift on a shot does not count.
    const auto gunAheadOfBody = [&] {
        const std::vector<Engine::ShapeDraw> drawn = Drawn(shooter);
        const float body = Local(shooter, drawn, Part::Body).z;
        return shooter->transform()->InverseTransformPoint(gun->transform()->position()).z - body;
    };
    // The whole series is recorded first, because the rest position is known only once all samples
    // are in.
    std::vector<float> series;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        series.push_back(gunAheadOfBody());
    }
    // At rest the gun is as far forward as it goes; a kick takes it back, and it comes back after.
    const float rest = *std::max_element(series.begin(), series.end());
    // Finds the first sample more than 0.04 behind the rest. With a rest of 0.50, a sample of 0.45
    // is a kick and 0.47 is not.
    const auto kick =
        std::find_if(series.begin(), series.end(), [rest](float z) { return z < rest - 0.04f; });
    const bool kicked = kick != series.end();
    // The search starts at the kick, so the rest position held before the shot cannot pass for a
    // return.
    const bool returned =
        kicked && std::any_of(kick, series.end(), [rest](float z) { return std::abs(z - rest) < 1e-4f; });
    EXPECT_TRUE(kicked) << "no shot moved the gun back";
    EXPECT_TRUE(returned) << "the gun did not come back to the hands";
}

TEST_F(FiguresTest, AGruntThatFellStandsAgainWhenItsBodyIsReusedOnTheNextRun) {
    // The next level is the test level again, so the next run takes the fallen grunt from its pool.
    LevelController::Instance()->database->levels[1] =
        LevelController::Instance()->database->LoadLevel("content/levels/fixture_level.json");
    Play();
    SteerTo(kLeftLane);
    Engine::GameObject* grunt = Enemy(0);
    ASSERT_NE(grunt, nullptr);
    // The head height is taken while the grunt is known to stand and is compared with the reused
    // body at the end.
    const float standing = Local(grunt, Drawn(grunt), Part::Head).y;
    // Runs for at most 600 frames and stops as soon as the grunt is dead; the assertion after it
    // tells the two endings apart.
    for (int frame = 0; frame < 60 * 10 && !grunt->GetComponent<EnemyBehavior>()->IsDead(); ++frame)
        Step();
    ASSERT_TRUE(grunt->GetComponent<EnemyBehavior>()->IsDead());
    SteerTo(0.0f);  // the bonus stage's crates stand in the side lanes
    // Checks for the page every quarter of a second, so the test goes on soon after the run is won
    // and gives up after 40 seconds.
    for (double waited = 0.0; waited < 40.0 && !UIController::IsPageVisible<UIComplete>(); waited += 0.25)
        StepSeconds(0.25);
    ASSERT_TRUE(UIController::IsPageVisible<UIComplete>()) << "the run was not won";
    StepSeconds(1.0);
    Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
    for (double waited = 0.0; waited < 3.0 && !UIController::IsPageVisible<UIMainMenu>(); waited += 0.25)
        StepSeconds(0.25);
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(0.5);

    Engine::GameObject* again = Enemy(0);
    ASSERT_NE(again, nullptr);
    // Compares addresses. A newly made grunt would stand upright anyway, and the height check
    // would then pass without testing the reuse.
    EXPECT_EQ(again, grunt) << "the pool made a new grunt; the reuse is not under test";
    EXPECT_NEAR(Local(again, Drawn(again), Part::Head).y, standing, 0.05f) << "it lies as it fell";
}

// A moment staged on the test level: who it happens to, and the lane the squad is steered to for it.
struct Moment {
    // Becomes part of the test's name through MomentName, so it has to be unique within its suite
    // and made of letters and digits.
    const char* name;
    // An empty staging leaves the test level as it is.
    Staging stage;
    // Zero means that the squad is not steered at all.
    float lane;
    // Called only after the moment has been started, because the figures do not exist when the
    // parameters are written down.
    std::function<Engine::GameObject*()> subject;
    std::function<Engine::GameObject*()> other;  // a figure it must not happen to
};

// gtest finds this by the type of its argument and uses it when it prints the parameter. Without
// it, it would fall back to dumping the bytes of the struct.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

std::string MomentName(const ::testing::TestParamInfo<Moment>& info) {
    return info.param.name;
}

class MomentTest : public FiguresTest, public ::testing::WithParamInterface<Moment> {
protected:
    void PlayTheMoment() {
        Play(GetParam().stage);
        if (GetParam().lane != 0.0f) SteerTo(GetParam().lane);
    }
    // Squad characters and enemies keep their death in different components. The character's is
    // asked first, and an object with neither counts as not dead.
    static bool IsDead(Engine::GameObject* object) {
        if (auto* character = object->GetComponent<CharacterBehavior>()) return character->IsRemoved();
        auto* enemy = object->GetComponent<EnemyBehavior>();
        return enemy != nullptr && enemy->IsDead();
    }
};

// Replaces all obstacles with one crate straight ahead in the middle lane, so the squad runs into
// it without being steered.
const Staging kStrongCrateAhead = [](LevelData& level) {
    level.obstaclesData = {FiguresTest::CrateAt({0.0f, 0.0f, 5.0f}, 40)};
};
// The same crate in the same place with a tenth of the health; the flash test uses it, and the
// death test the strong one.
const Staging kWeakCrateAhead = [](LevelData& level) {
    level.obstaclesData = {FiguresTest::CrateAt({0.0f, 0.0f, 5.0f}, 4)};
};
// Clears the road of obstacles and puts two equal grunts on it. The health is set before the copy,
// so both have 6, and only the copy is moved to the lane at 1.35. Pushing back an element of the
// same vector is allowed, even when the vector has to grow.
const Staging kTwoGrunts = [](LevelData& level) {
    level.obstaclesData.clear();
    level.enemiesData[0].health = 6;
    level.enemiesData.push_back(level.enemiesData[0]);
    level.enemiesData[1].position.x = -kLeftLane;
};

class DeathTest : public MomentTest {};

TEST_P(DeathTest, TheFigureTipsOverAndStaysDown) {
    PlayTheMoment();
    Engine::GameObject* object = GetParam().subject();
    ASSERT_NE(object, nullptr);
    // Tells whether the object still exists. The raw pointer cannot, so it is read below only
    // after this reference has been asked.
    Engine::Ref<Engine::GameObject> ref(object);
    const float standing = Local(object, Drawn(object), Part::Head).y;
    for (int frame = 0; frame < 60 * 10 && !IsDead(object); ++frame)
        Step();
    ASSERT_TRUE(IsDead(object)) << "it never died";
    // Gives the fall time to finish before the head is measured.
    StepSeconds(0.6);
    // Uses the world's up direction and not the figure's own as Local does, because in a figure
    // tipped over as a whole the head would still be high along its own axis. The list is a
    // temporary that lasts to the end of the return statement, which is long enough for PartOf's
    // reference.
    const auto headHeight = [object] {
        return At(PartOf(Drawn(object), Part::Head).localToWorld).y - object->transform()->position().y;
    };
    ASSERT_TRUE(ref.Get() != nullptr && object->activeInHierarchy()) << "the body is gone at once";
    // For a figure whose head stood at 1.5, the head now has to be lower than 0.525 above its
    // feet.
    EXPECT_LT(headHeight(), 0.35f * standing) << "the head is not down";
    // Looks eight times, a tenth of a second apart, for a body that rises again. The loop ends
    // early without a failure when the body has been taken away.
    for (int check = 0; check < 8 && ref.Get() != nullptr && object->activeInHierarchy(); ++check) {
        StepSeconds(0.1);
        EXPECT_LT(headHeight(), 0.35f * standing) << "it got up again";
    }
}

// The character dies on the strong crate in the middle lane, while the grunt is shot on the
// unchanged level after the squad steers left. Neither moment names another figure, since this
// test does not ask for one.
INSTANTIATE_TEST_SUITE_P(
    Figures, DeathTest,
    ::testing::Values(Moment{"SquadCharacterRammingAStrongerCrate",
                             kStrongCrateAhead,
                             0.0f,
                             [] { return FiguresTest::Squaddie(); },
                             {}},
                      Moment{"GruntShotDown", {}, kLeftLane, [] { return FiguresTest::Enemy(0); }, {}}),
    MomentName);

class FlashTest : public MomentTest {};

TEST_P(FlashTest, AHitLightsEveryPartOfTheFigureHitAndNoneOfAnother) {
    PlayTheMoment();
    Engine::GameObject* hit = GetParam().subject();
    // Each moment of this suite has to supply the second finder, because calling an empty
    // std::function throws.
    Engine::GameObject* other = GetParam().other();
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(other, nullptr);
    bool flashed = false;
    bool otherLit = false;
    // Stops at the first frame in which the whole figure is lit, or after 360 frames. The other
    // figure is checked in each of these frames, including the last, so a glow that came earlier
    // is remembered.
    for (int frame = 0; frame < 60 * 6 && !flashed; ++frame) {
        Step();
        flashed = AllPartsLit(Drawn(hit));
        otherLit = otherLit || AnyPartLit(Drawn(other));
    }
    EXPECT_TRUE(flashed) << "no frame lit every part of the figure that was hit";
    EXPECT_FALSE(otherLit) << "the other figure lit up too";
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FlashTest,
    ::testing::Values(Moment{"GruntShotBesideAnotherGrunt", kTwoGrunts, kLeftLane,
                             [] { return FiguresTest::Enemy(0); }, [] { return FiguresTest::Enemy(1); }},
                      Moment{"SquadCharacterRammingACrate", kWeakCrateAhead, 0.0f,
                             [] { return FiguresTest::Squaddie(); }, [] { return FiguresTest::Enemy(0); }}),
    MomentName);

class ShadowsTest : public FiguresTest, public ::testing::WithParamInterface<MovementModeType> {};

// Pairs a name for the failure message with a finder, which is called again in each round of the
// test.
struct Standing {
    const char* what;
    std::function<Engine::GameObject*()> find;
};

// The disc a thing's shadow draws: one dark translucent ground disc.
std::vector<Engine::ShapeDraw> ShadowOf(Engine::GameObject* object) {
    // Collects every shadow on the object and its children, so a second one by mistake would emit
    // a second disc and fail the count.
    std::vector<Engine::BlobShadow*> shadows = object->GetComponentsInChildren<Engine::BlobShadow>();
    Engine::RenderFrame frame;
    for (Engine::BlobShadow* shadow : shadows)
        shadow->Emit(frame);
    return frame.shapes;
}

TEST_P(ShadowsTest, EverythingStandingOnTheRoadHasAShadowUnderItThatGoesWithIt) {
    Play(
        [](LevelData& level) {
            const std::shared_ptr<LevelData> second =
                LevelController::Instance()->database->LoadLevel("content/levels/level_02.json");
            // The list is copied from the other level, so trimming it to one booster and moving
            // that one leaves the other level's data as it was.
            level.boostersData = second->boostersData;
            level.boostersData.resize(1);
            level.boostersData[0].position = {1.35f, 0.0f, 20.0f};  // on its own, not riding an obstacle
        },
        GetParam());
    const auto chest = []() -> Engine::GameObject* {
        // Goes from the spawner to the bonus stage to its chest. A gap at either step gives null,
        // which the test's assertion reports.
        BonusStageBehavior* stage = LevelController::Instance()->Spawner().BonusStage();
        ChestBehavior* found = stage != nullptr ? stage->chest.Get() : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    };
    const auto booster = [] {
        const auto& boosters = LevelController::Instance()->Spawner().Boosters();
        return boosters.empty() ? nullptr : boosters.front().Get();
    };
    const Standing standing[] = {{"squad character", [] { return Squaddie(); }},
                                 {"grunt", [] { return Enemy(0); }},
                                 {"crate", [] { return Obstacle(); }},
                                 {"booster", booster},
                                 {"chest", chest}};
    // The first round reads the positions right after the start and the second after a second of
    // play, so a shadow left behind at its first place fails.
    for (int moment = 0; moment < 2; ++moment) {
        for (const Standing& s : standing) {
            SCOPED_TRACE(std::string(s.what) + (moment == 0 ? " at the start" : " a second later"));
            Engine::GameObject* object = s.find();
            ASSERT_NE(object, nullptr);
            const std::vector<Engine::ShapeDraw> drawn = ShadowOf(object);
            ASSERT_EQ(drawn.size(), 1u);
            const Engine::ShapeDraw& disc = drawn.front();
            EXPECT_EQ(disc.kind, Engine::ShapeKind::GroundDisc);
            const glm::vec3 under = object->transform()->position();
            EXPECT_NEAR(At(disc.localToWorld).x, under.x, 1e-3f);
            EXPECT_NEAR(At(disc.localToWorld).z, under.z, 1e-3f);
            // The height is compared with a fixed lift and not with the object's own height, so
            // the disc has to lie at road level.
            EXPECT_NEAR(At(disc.localToWorld).y, Engine::BlobShadow::kLift, 1e-3f) << "on the ground";
            EXPECT_GT(disc.size.x, 0.3f);
            // The two limits on alpha require a disc that can be seen but does not cover the road
            // completely.
            EXPECT_GT(disc.color.a, 0.1f);
            EXPECT_LT(disc.color.a, 0.8f);
            // The strongest of the three colour channels is below 0.2, so the disc is dark
            // whatever its tint.
            EXPECT_LT(std::max({disc.color.r, disc.color.g, disc.color.b}), 0.2f);
        }
        StepSeconds(1.0);  // the squad runs on (Classic), or the road comes on (Sideways)
    }
}

// Runs in both modes because different things move in each, and a shadow has to keep up in either.
INSTANTIATE_TEST_SUITE_P(BothMovementModes, ShadowsTest,
                         ::testing::Values(MovementModeType::Classic, MovementModeType::Sideways),
                         [](const auto& info) {
                             // Names the two runs after their mode, so that a failure tells which
                             // one it was.
                             return info.param == MovementModeType::Classic ? "Classic" : "Sideways";
                         });

}  // namespace
}  // namespace Virelo

/*
 * Runs the picture cache, the video component and the audio download against a server on the local
 * machine. The "/held/N" handler runs on the server's side and blocks until the test calls
 * Release, so a test decides which downloads are under way at a given moment. Handler and test
 * share the numbers asked for and the numbers released, both guarded by one mutex. Download
 * callbacks append to results, so its order is the order in which the answers came. A test starts
 * downloads, waits with Asked or Finished, and then compares results, logged errors and stored
 * files.
 */
#include <condition_variable>

#include "core/media/texture_component.h"
#include "core/media/video_component.h"
#include "core/utils/downloads.h"
#include "stores_test.h"
#include "support/loopback_server.h"

namespace KivoCore {
namespace {

using support::Png;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// "/held/N" is a picture that is not sent until the test releases it.
class RemoteTexturesTest : public StoresTest {
 protected:
  // The flag is set before the base SetUp, and the routes before the server starts. The holder is
  // installed before the managers are spawned, so they find its shared folder in place.
  void SetUp() override {
    network = true;
    StoresTest::SetUp();
    server.Get(R"(/held/(\d+))", [this](const httplib::Request& request, auto& reply) {
      const int number = std::stoi(request.matches[1]);
      std::unique_lock lock(_mutex);
      // Noted before the wait, so that Asked also sees the requests that are still held back.
      _asked.push_back(number);
      _changed.wait(lock, [&] { return _all_released || _released.contains(number); });
      reply.set_content(Png(4, 4), server.kAnyType);
    });
    server.Serve("/picture", Png(4, 4));
    server.Serve("/page", "<html>");
    server.Serve("/sound", support::Fixture("tone.mp3"));
    server.Serve("/video", support::Fixture("colors.mp4"));
    server.ServeCutOff("/cut", Png(64, 64));
    server.Start();
    shared = InstallHolder();
    CreateManagers();
  }
  void TearDown() override {
    // Handlers wait without a time limit, so they are let go before anything is torn down.
    // Otherwise a held one would block for good.
    Release(std::nullopt);
    StoresTest::TearDown();
  }

  static RemoteTexturesManager& Cache() { return *RemoteTexturesManager::Instance; }
  std::string Held(int number) const { return server.Url("/held/" + std::to_string(number)); }
  std::string Download(const std::string& url, bool isShared = true) {
    return Cache().DownloadTextureIfNeeded(
        url, [this](ResultType result) { results.push_back(result); }, isShared);
  }
  /// Without a number, all of them.
  void Release(std::optional<int> number) {
    const std::lock_guard lock(_mutex);
    if (number) _released.insert(*number);
    // Assigned on each call, so a later Release with a number ends the state in which all are
    // released.
    _all_released = !number;
    _changed.notify_all();
  }
  /// What the server was asked for, once that is `count` pictures and has stayed so for a while.
  std::vector<int> Asked(size_t count) {
    // Copies the list under the lock and lets go of it at once, so handlers can go on adding while
    // frames run.
    const auto asked = [this] {
      const std::lock_guard lock(_mutex);
      return _asked;
    };
    game->WaitUntil([&] { return asked().size() >= count; });
    // Gives a request too many the time to show up, so that an exact size check can catch it.
    game->Frames(10);
    return asked();
  }
  // Counts answers of either kind, so a caller still has to look at results for success.
  bool Finished(size_t count) {
    return game->WaitUntil([&] { return results.size() >= count; });
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<int> _asked;
  std::set<int> _released;
  bool _all_released = false;

 protected:
  support::LoopbackServer server;
  std::filesystem::path shared;
  std::vector<ResultType> results;
};

TEST_F(RemoteTexturesTest, TenRunAtOnceAndTheRestInOrderUnlessOneJumps) {
  for (int number = 0; number < 14; ++number) Download(Held(number));
  EXPECT_THAT(Asked(10), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

  // The waiting queue is 10, 11, 12, 13 here. Moving 12 up makes it 12, 10, 11, 13, the order of
  // the second numbers below.
  Cache().PutOnTopOfTheDownloadRequestsQueueIfInQueue(Cache().GetTextureNameForUrl(Held(12)));
  for (const auto& [finishing, next] : {std::pair{0, 12}, {1, 10}, {2, 11}, {3, 13}}) {
    Release(finishing);
    // One finished download frees one slot for one new request. Releasing 0 brings the total to
    // 11, and releasing 3 brings it to 14.
    const std::vector<int> asked = Asked(11 + finishing);
    ASSERT_THAT(asked, SizeIs(11 + finishing));
    EXPECT_EQ(asked.back(), next);
  }
  Release(std::nullopt);
  ASSERT_TRUE(Finished(14));
  EXPECT_THAT(results, testing::Each(ResultType::Success));
}

TEST_F(RemoteTexturesTest, OneAddressIsFetchedOnce) {
  std::string heard;
  const auto request = [&] {
    Cache().RequestTexture(
        Held(1), [&](const std::string& name) { heard = name; }, [&] { heard = "failure"; });
  };
  request();
  // Nothing is stored or on its way yet, so the request fails within the call. The exchange also
  // empties heard for the next request.
  EXPECT_EQ(std::exchange(heard, ""), "failure");

  const std::string name = Download(Held(1));
  Download(Held(1));
  // Now the picture is on its way, so the request stays unanswered until the release.
  request();
  EXPECT_EQ(heard, "");
  Release(1);
  EXPECT_TRUE(game->WaitUntil([&] { return heard == name; }));
  EXPECT_EQ(engine::Files::Read(shared / (name + ".png")), Png(4, 4));

  // The file is stored by now, so this succeeds without asking the server a second time.
  // AlreadyInProgress comes first in results because the second Download was answered while the
  // first was still held.
  Download(Held(1));
  EXPECT_THAT(results,
              ElementsAre(ResultType::AlreadyInProgress, ResultType::Success, ResultType::Success));
  EXPECT_THAT(Asked(1), SizeIs(1));
}

TEST_F(RemoteTexturesTest, EachKindOfBadDownloadIsOneFailure) {
  // A sound picture, so its file address is the one thing left to refuse.
  engine::Files::Write(folder.Path() / "local.png", Png(4, 4));
  for (const std::string& url : {server.Url("/missing"), server.Url("/cut"), server.Url("/page"),
                                 "file://" + (folder.Path() / "local.png").string()}) {
    results.clear();
    const std::string name = Download(url);
    ASSERT_TRUE(Finished(1));
    // Further frames would bring out a second callback for the same download.
    game->Frames(10);
    EXPECT_THAT(results, ElementsAre(ResultType::Failure)) << url;
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr(url)));
    EXPECT_FALSE(Files().SharedTextureExists(name));
  }
}

TEST_F(RemoteTexturesTest, APictureThatCannotBeStoredIsAFailure) {
  const std::string name = Cache().GetTextureNameForUrl(server.Url("/picture"));
  // A folder that isn't empty takes the place of the picture's file, so storing it fails.
  std::filesystem::create_directories(shared / (name + ".png") / "in the way");
  Download(server.Url("/picture"));
  ASSERT_TRUE(Finished(1));
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("SaveTextureBytesAsync")));
  // Unshared, the same picture is stored without meeting the folder in the way.
  Download(server.Url("/picture"), false);
  ASSERT_TRUE(Finished(2));
  EXPECT_THAT(results, ElementsAre(ResultType::Failure, ResultType::Success));
}

TEST_F(RemoteTexturesTest, StoppedDownloadsAreNotAnsweredAndFreeTheirSlots) {
  for (int number = 0; number < 12; ++number) Download(Held(number));
  Asked(10);
  Cache().StopAndDiscardAllDownloads();
  Release(std::nullopt);
  Download(Held(0));
  ASSERT_TRUE(Finished(1));
  // Ten held requests and the new one make 11, so the two that were still queued never reached the
  // server.
  EXPECT_THAT(Asked(11), SizeIs(11));
  EXPECT_THAT(results, ElementsAre(ResultType::Success));
}

TEST_F(RemoteTexturesTest, APictureShimmersWhileItLoadsAndThenFadesIn) {
  const engine::Template picture = engine::Template::Load("KivoCore/RemotePicture");
  engine::SceneObject& object = picture.Spawn(root);
  const auto component = object.Get<MediaGeneric::TextureComponent>();
  const auto shimmer = object.Find("TextureLoading"), shine = shimmer->Find("Shine");
  Download(Held(1));
  component->LoadTexture(Held(1));
  engine::SceneObject& doomed = picture.Spawn(root);
  doomed.Get<MediaGeneric::TextureComponent>()->LoadTexture(Held(1));
  // Destroyed with its load still pending, so the release below happens with one of the waiting
  // components gone.
  doomed.Destroy();
  // The shimmer does not appear at once: a few frames into loading it is still hidden.
  game->Frames(4);
  EXPECT_FALSE(shimmer->Active());

  ASSERT_TRUE(game->WaitUntil([&] { return shine->Offset().x < 0; }));
  EXPECT_EQ(shine->Offset().x, -230);
  game->Wait(0.5);
  // The shine starts at -230 and is about halfway, near 0, half a second later.
  EXPECT_NEAR(shine->Offset().x, 0, 1);
  EXPECT_EQ(component->GetAlpha(), 0);

  Release(1);
  ASSERT_TRUE(game->WaitUntil([&] { return !shimmer->Active(); }));
  game->Wait(0.15);
  EXPECT_NEAR(component->GetAlpha(), 0.5f, 0.1f);
  EXPECT_EQ(object.Get<engine::Image>()->sprite->size, engine::Vec2(4));
}

TEST_F(RemoteTexturesTest, EachVideoOfAComponentStartsOnce) {
  engine::SceneObject& object = Spawn(R"({"components": {"RawImage": {}, "VideoPlayer": {},
      "VideoComponent": {"_videoImage": ".", "_videoPlayer": "."}}})");
  const auto component = object.Get<MediaGeneric::VideoComponent>();
  int starts = 0;
  component->OnVideoStartPlayingAction = [&] { ++starts; };
  // The same component plays twice and starts keeps counting, so an extra callback in the first
  // round would give 2 instead of 1.
  for (const int expected : {1, 2}) {
    component->SetVideo(server.Url("/video"));
    EXPECT_TRUE(game->WaitUntil([&] { return object.Get<engine::VideoPlayer>()->Playing(); }));
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(object.Get<engine::RawImage>()->texture->Extent(), engine::Size(50, 30));
  }
}

TEST_F(RemoteTexturesTest, ASoundIsDownloadedOrReportedAsAFailure) {
  std::vector<float> lengths;
  for (const char* path : {"/sound", "/page", "/missing"}) {
    // Each download ends before the next begins, which fixes the order of lengths. A length of -1
    // stands for the failure callback.
    const auto running = Cache().Start(Utils::DownloadAudioClip(
        server.Url(path), [&](const engine::AudioClip& clip) { lengths.push_back(clip.Length()); },
        [&] { lengths.push_back(-1); }));
    game->WaitUntil([&] { return !running.Running(); });
  }
  EXPECT_THAT(lengths, ElementsAre(testing::FloatNear(0.5f, 0.1f), -1, -1));
  EXPECT_THAT(game->TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace KivoCore

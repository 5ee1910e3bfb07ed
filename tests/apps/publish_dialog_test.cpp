#include <gmock/gmock.h>

#include <QLineEdit>

#include "apps/tarnlog/LivePublishing.h"
#include "apps/tarnlog/PublishDialog.h"
#include "tests/support/AcqRig.h"
#include "tests/support/Broker.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"
#include "ui/common/Notice.h"

namespace tarnlog {
namespace {

TEST(PublishDialog, KeepsWhatCanBeUsedAndSaysWhatCannot) {
  MemorySettingsStore settings;
  test::ScriptedDialogs dialogs;
  PublishDialog dialog(settings, dialogs);
  auto& to = *dialog.findChild<QLineEdit*>("publishTo");
  auto& access = *dialog.findChild<QLineEdit*>("publishAccess");
  const auto* const failure = dialog.findChild<Notice*>();
  to.setText("mqtt://me:secret@box/fleet");
  dialog.accept();
  EXPECT_THAT(fromQString(failure->text()), testing::HasSubstr("--publish-access"));
  to.setText("mqtt://box/fleet");
  access.setText("/missing.json");
  dialog.accept();
  EXPECT_THAT(fromQString(failure->text()), testing::HasSubstr("/missing.json"));
  EXPECT_EQ(PublishChoice(settings).to(), "");
  access.clear();
  dialog.accept();
  EXPECT_EQ(PublishChoice(settings).to(), "mqtt://box/fleet");
  EXPECT_EQ(PublishDialog(settings, dialogs).findChild<QLineEdit*>("publishTo")->text(), "mqtt://box/fleet");
}

struct PublishingParts {
  explicit PublishingParts(const std::string& folder) {
    sink.setFolderRule([folder](const std::string&) { return folder; });
    sink.setFinished([this](const std::string& path) { measured = path; });
    publishing.follow(sink);
    publishing.setTell([this](const std::string& text, bool) { told.push_back(text); });
  }

  SystemFileSystem disk;
  test::SteppedClock fileClock;
  MemorySettingsStore choices;
  LivePublishing publishing{choices, {}};
  MdfSink sink{{.files = disk, .clock = fileClock, .locale = {}, .programVersion = "1", .whole = [this] {
                  return publishing.isWanted();
                }}};
  std::string measured;
  std::vector<std::string> told;
};

struct PublishingRig : PublishingParts, test::AcqRig {
  explicit PublishingRig(const std::string& folder) : PublishingParts(folder), AcqRig({&sink, &publishing}) {
    session.known = {{"vehicle", "Car"}};
  }
};

TEST(LivePublishing, PublishesWhatTheUserChoseAndCarriesOnInTheNextAcquisition) {
  if (!test::Broker::isInstalled()) GTEST_SKIP() << "mosquitto is not installed";
  const test::TempFolder folder;
  test::Broker broker(folder.path());
  test::Subscriber subscriber(broker.port());
  PublishingRig rig(folder.path());
  rig.start();
  rig.run("20:1 40:2");
  rig.acq.AskStopAcqNow();
  EXPECT_EQ(rig.measured, "") << "nothing was chosen";
  PublishChoice(rig.choices).set(broker.address(), "");
  for (const bool away : {true, false}) {
    if (away) broker.stop();
    rig.start();
    rig.run("20:1 140:2 260:3");
    rig.acq.AskStopAcqNow();
    if (away)
      EXPECT_TRUE(test::becomes([&] { return rig.publishing.tellNews(), !rig.told.empty(); }));
    else
      EXPECT_TRUE(subscriber.gets(6));
    if (away) broker.start();
  }
  rig.publishing.finish();
  EXPECT_TRUE(test::becomes(
      [&] { return subscriber.step(), subscriber.newest["fleet/Car/state"] == R"({"state":"ended"})"; }));
}

}  // namespace
}  // namespace tarnlog

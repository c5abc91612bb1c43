/*
 * Checks that TZeitEdit turns typed times into minutes of the day and minute counters back into
 * text.
 */
#include "foundation/ui/zeitedit.h"

#include <gtest/gtest.h>

#include "foundation/ui/tests/uitest.h"

namespace {

class ZeitEditTest : public UiTest {};

TEST_F(ZeitEditTest, ReadsTheMinuteOfTheDayAndShowsTheClocksText) {
  TZeitEdit edit;
  struct Fall {
    const char* text;
    int32_t minuten;
  };
  for (const Fall& f :
       {Fall{"7:5", 425}, Fall{"8", 480}, Fall{"25:00", 0}, Fall{"ab:10", 0}, Fall{"23:59", 1439}, Fall{"24:00", 0}}) {
    edit.setText(f.text);
    EXPECT_EQ(edit.getMinuten(), f.minuten) << f.text;
  }
  edit.setMinuten(15 * 60);
  EXPECT_EQ(edit.text().toStdString(), "15:00");
  // 365 days of 1440 minutes plus 425: the whole days drop out, leaving 7:05.
  edit.setMinuten(525600 + 7 * 60 + 5);  // the clock's counter of any day
  EXPECT_EQ(edit.text().toStdString(), " 7:05");
  EXPECT_EQ(edit.getMinuten(), 425);
}

}  // namespace

// Builds the menu's DAILY page under `page`: the header, today's date and state, the big PLAY,
// the streak and the archive of the last DailyStore::kArchiveDays days; and the mark on its tab
// `tab`. Places the DailyStore the page reads. The scene owns everything built; the menu scene's
// builder calls it once, on the main thread.
#pragma once

namespace engine { class GameObject; }
class DailyDisplay;

DailyDisplay& BuildDailyPage(engine::GameObject& page, engine::GameObject& tab);

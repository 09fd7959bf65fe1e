# Runs of the real executable on the headless back-end, in a copy of the demo
# game folder (${ZARVO_GAME_DIR}, built by the gamedata target) or in a folder
# that holds only that folder's pack.
set(ZARVO_RUN_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/run_headless.cmake)

# One run of the real executable as the test program.<name>, in its own copy
# of the game folder (program_<folder> in the build tree), by a run script;
# the other arguments go to the script before it is named.
function(zarvo_program name folder script)
  add_test(NAME program.${name}
           COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                   -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_${folder} ${ARGN}
                   -P ${script})
endfunction()
# A whole mission's run (run_mission.cmake) in the folder named after it.
function(zarvo_mission name)
  zarvo_program(${name} ${name} ${ZARVO_MISSION_SCRIPT} ${ARGN})
endfunction()

# Ten frames: the banner and a clean shutdown.
zarvo_program(headless_run run ${ZARVO_RUN_SCRIPT} -DFRAMES=10)

# The whole opening as a player sees it: both logos move on by their timers,
# keys and a click turn the comics' pages, and the main menu opens, where a
# new player's pilot is kept in profile.dat.
set(ZARVO_OPENING_ROUTE "state: LogoStatePellor$|state: LogoState,|state: ComicsState,|state: MainMenuState,")
zarvo_program(opening_flow opening ${ZARVO_RUN_SCRIPT} -DFRAMES=4000
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
              -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png|late.png
              "-DEXPECT_LOG=${ZARVO_OPENING_ROUTE}" -DEXPECT_FILES=profile.dat)

# The same opening from resources.pak alone.
if(TARGET packtool)
  add_test(NAME program.packed_opening
           COMMAND ${CMAKE_COMMAND} -DZARVO=$<TARGET_FILE:zarvo> -DGAME_DIR=${ZARVO_GAME_DIR}
                   -DPACKTOOL=$<TARGET_FILE:packtool>
                   -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/program_packed -DFRAMES=4000
                   -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt
                   -DEXPECT_SNAPSHOTS=pellor.png|logo.png|comics.png|late.png
                   "-DEXPECT_LOG=${ZARVO_OPENING_ROUTE}" -DEXPECT_FILES=profile.dat
                   -P ${ZARVO_RUN_SCRIPT})
endif()

# The window tests run the opening in-process from the same folder; the game
# tests check that its descriptions name no missing file.
foreach(tests window_tests game_tests)
  if(TARGET ${tests})
    target_compile_definitions(${tests} PRIVATE ZARVO_GAME_DIR="${ZARVO_GAME_DIR}")
  endif()
endforeach()

# First runs as a newcomer meets them: no display, no sound device, no data.
# Each run clears the display variables itself (CTest may run under Xvfb).
foreach(mode nodisplay offscreen nodata)
  zarvo_program(first_run_${mode} first_${mode} ${CMAKE_CURRENT_SOURCE_DIR}/run_firstrun.cmake -DMODE=${mode})
endforeach()
# A mistyped engine variable ends the start with one line saying what it
# accepts, instead of silently meaning something else.
foreach(setting HGE_BACKEND=bogus HGE_HEADLESS_FRAMES=abc HGE_HEADLESS_DT=fast HGE_FIXED_DT=0 HGE_SEED=1.5
                HGE_GL_TEXTURE_UNITS=0)
  string(REPLACE "=" ";" parts ${setting})
  list(GET parts 0 variable)
  list(GET parts 1 value)
  zarvo_program(first_run_bad_${variable} first_bad_${variable} ${CMAKE_CURRENT_SOURCE_DIR}/run_firstrun.cmake -DMODE=badvariable
                -DVARIABLE=${variable} -DVALUE=${value})
endforeach()
# options.ini values the game does not take as written: each gets a warning
# naming the file, the key and the value, and the run goes on as without it;
# a mission with no level file ends the start with a line naming options.ini.
set(ZARVO_OPTIONS_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/run_options.cmake)
zarvo_program(options_unread options_unread ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=10 "-DOPTIONS=god=2|level=abc"
              "-DEXPECT_LOG=WARNING: options.ini: god=\"2\"|WARNING: options.ini: level=\"abc\"" -DEXPECT_WARNINGS=2)
# The same options with lone CR line ends (some editors save those) are read
# all the same; saved as UTF-16 or UTF-32 they are not, and one warning says
# so, naming the encoding.
zarvo_program(options_cr options_cr ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=10
              -DOPTIONS_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/options-cr.ini
              "-DEXPECT_LOG=WARNING: options.ini: god=\"2\"|WARNING: options.ini: level=\"abc\"" -DEXPECT_WARNINGS=2)
zarvo_program(options_utf16 options_utf16 ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=10
              -DOPTIONS_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/options-utf16le.ini
              "-DEXPECT_LOG=WARNING: options.ini is saved as UTF-16 text, which the game does not read" -DEXPECT_WARNINGS=1)
zarvo_program(options_utf32 options_utf32 ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=10
              -DOPTIONS_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/options-utf32le.ini
              "-DEXPECT_LOG=WARNING: options.ini is saved as UTF-32 text, which the game does not read" -DEXPECT_WARNINGS=1)
zarvo_program(options_level_0 options_level_0 ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=10 -DOPTIONS=level=0
              "-DEXPECT_LOG=WARNING: options.ini: level=\"0\" is not a mission number" -DEXPECT_WARNINGS=1)
set(ZARVO_OPENING_KEYS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/opening.txt)
zarvo_program(options_level_99 options_level_99 ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=4000 -DOPTIONS=level=99
              -DSCRIPT=${ZARVO_OPENING_KEYS}
              -DEXPECT_RC=1 "-DEXPECT_LAST=options\\.ini: level=99 names no mission")
# A late start beyond mission 1's last wave, or one that is no number, is
# said and mended; the mission starts.
foreach(offset 1e30 nan)
  zarvo_program(options_offset_${offset} options_offset_${offset} ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=3500
                -DSCRIPT=${ZARVO_OPENING_KEYS}
                "-DOPTIONS=god=1|level=1|offset=${offset}"
                "-DEXPECT_LOG=mission-start: level 1|WARNING: options.ini: offset=\"${offset}\"" -DEXPECT_WARNINGS=1)
endforeach()
# The final battle started late still has its director.
zarvo_program(options_offset_final options_offset_final ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=9000
              -DSCRIPT=${ZARVO_OPENING_KEYS}
              "-DOPTIONS=god=1|level=14|offset=30"
              "-DEXPECT_LOG=mission-start: level 14|WARNING: options.ini: offset=\"30\" is beyond the mission's last wave at 8 s|final battle step: "
              -DEXPECT_WARNINGS=1)
# A veteran's profile.dat cut at half: one line names it, the half is kept as
# profile.dat.bad-1 byte for byte, and the opening goes on to the main menu.
zarvo_program(profile_cut profile_cut ${ZARVO_OPTIONS_SCRIPT} -DFRAMES=2000
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/main-menu.txt
              -DPROFILE_HALF=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/profile/level-14.dat
              "-DEXPECT_LOG=WARNING: profile.dat is damaged .*profile.dat.bad-1|state: MainMenuState"
              -DEXPECT_WARNINGS=1)
# After the opening and the main menu's "new game" the briefing (the log
# lists its hold in slot order: a new pilot's cargo): the ship and shop tabs
# slide in, and the map tab's "agree" starts mission 1 with the new
# pilot's money.
zarvo_program(briefing_flow briefing ${CMAKE_CURRENT_SOURCE_DIR}/run_mission.cmake -DFRAMES=5200 -DMENU=1
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/briefing.txt
              "-DEXPECT_LOG=briefing: level 1, money 5000|briefing hold: goods-01$|mission-start: level 1, money 5000"
              "-DEXPECT_SNAPSHOTS=map.png|ship.png|shop.png|mission.png")
# Whole missions (run_mission.cmake) played by the player script
# (player_script.cmake): it sweeps the guns across the screen and launches
# rockets, and presses Escape now and then as a player does to close a hint
# or message box, so nothing depends on when a wave or a box comes. God mode
# spares the ship. The log (mission_log.cmake) must show the checkpoints,
# each completion and what the fight left in the tally.
set(ZARVO_MISSION_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/run_mission.cmake)
set(ZARVO_FOUGHT "enemies,bonuses,shots")
# Missions 1 and 2 from the opening, one after the other; after the second
# the game ends by itself.
zarvo_mission(mission_won -DFRAMES=140000 "-DOPTIONS=god=1|level=1"
              "-DPLAYER=SNAPSHOT|2950|hint.png|SNAPSHOT|6000|mission.png|LATE|late.png"
              "-DEXPECT_LOG=checkpoint passed: level 1 at 60 s|checkpoint passed: level 1 at 120 s|mission-complete: level 1, reward [0-9]+, next level 2|mission-tally: level 1,|checkpoint passed: level 2 at 45 s|mission-complete: level 2, reward [0-9]+, next level 3|mission-tally: level 2,"
              "-DEXPECT_TALLY=1:${ZARVO_FOUGHT},installations|2:${ZARVO_FOUGHT}"
              "-DEXPECT_SNAPSHOTS=hint.png|mission.png")
# The last enemies' missions, started by options.ini's level=N: a player in
# god mode sweeps with the guns held, fires rockets and presses Enter, then
# Escape twice, now and then for any box (the faction's closing message
# among them); each mission is won with enemies shot down on the way.
foreach(level 6 7)
  zarvo_mission(mission_0${level} -DFRAMES=60000
                "-DOPTIONS=god=1|level=${level}"
                -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-last-enemies.txt
                "-DEXPECT_LOG=enemies destroyed: [1-9][0-9]* in level ${level}|mission-complete: level ${level}")
endforeach()
# The bosses' missions: after the flyers the weapons system descends, its
# hangar sends out Plasmers, and mission 8 completes only once its border is
# shot down ("explosion-all"), while its stones keep falling; mission 9 ends
# with the Geo, seen through its fraction volleys and a turbine. The level's
# kill count and its tally agree (EXPECT_TALLY).
zarvo_mission(mission_08 -DFRAMES=150000
              "-DOPTIONS=god=1|level=8" "-DPLAYER=Y|500-640|X|150-780|SNAPSHOT|45000|boss.png|LATE|late.png"
              "-DEXPECT_LOG=weapons system plasmer launched 1|weapons system plasmer launched 2|weapons-system destroyed|enemies destroyed: [1-9][0-9]* in level 8|mission-complete: level 8"
              -DEXPECT_TALLY=8:enemies)
zarvo_mission(mission_09 -DFRAMES=70000
              "-DOPTIONS=god=1|level=9" "-DPLAYER=Y|500-640"
              "-DEXPECT_LOG=boss geo arrived|geo fraction volley|geo turbine|boss geo shot down|enemies destroyed: [1-9][0-9]* in level 9|mission-complete: level 9"
              -DEXPECT_TALLY=9:enemies)
# Mission 13 started by options.ini: the approach to the portal, a hangar
# carrier about a minute in and the hangar ship as the closing boss. The
# player (fitted as the mission's quick-start pilot) sweeps the guns over the
# lower half, now across the screen, now over one side or the other (where
# the hangar's vulcans sit); once its vulcans and arms are shot away and the
# sky is clear it releases its carrier and leaves, and the mission is won
# once that carrier's core is down too, with enemies shot down on the way
# (about 72,000 frames).
zarvo_mission(mission_13 -DFRAMES=85000
              "-DOPTIONS=god=1|level=13" "-DPLAYER=Y|380-600|X|40-880|60-180|800-880|PHASE|3750|LATE|late.png"
              "-DEXPECT_LOG=hangar carrier: core exposed|hangar ship: vulcans open|hangar ship: carrier released|hangar carrier: core exposed|enemies destroyed: [1-9][0-9]* in level 13|mission-complete: level 13, reward [0-9]+, next level 14")
# The boss missions 10 and 11: a player in god mode sweeps up and down the
# lower screen with the guns held and rockets fired, shooting the patrolling
# interceptors and the bosses down; mission 12 as the last enemies' runs.
# Each boss shows its stages before it is shot down: the interceptor's lamp
# and sphere shots, the rocket ship's flight and laser, the second runway's
# launched waves and damaged body; the runway counts as the player's kill.
set(ZARVO_BOSS_10 "boss interceptor-black-light.xml arrived|interceptor lamp shots|interceptor sphere shot|boss interceptor-black-light.xml shot down")
set(ZARVO_BOSS_11 "boss rocket-ship arrived|rocket ship flight|rocket ship laser|boss rocket-ship shot down")
foreach(level 10 11)
  zarvo_mission(mission_${level} -DFRAMES=75000
                "-DOPTIONS=god=1|level=${level}" "-DPLAYER=Y|250-650"
                "-DEXPECT_LOG=${ZARVO_BOSS_${level}}|enemies destroyed: [1-9][0-9]* in level ${level}|mission-complete: level ${level}"
                -DEXPECT_TALLY=${level}:enemies)
endforeach()
zarvo_mission(mission_12 -DFRAMES=60000 "-DOPTIONS=god=1|level=12"
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-last-enemies.txt
              "-DEXPECT_LOG=boss runway2 arrived|runway2 launched ship|runway2 launched tooth-fly|runway2 body damaged|boss runway2 shot down|enemies destroyed: [1-9][0-9]* in level 12|mission-complete: level 12"
              -DEXPECT_TALLY=12:enemies)
# Mission 2 on its own (options.ini level=2).
zarvo_mission(mission_2_won -DFRAMES=80000 "-DOPTIONS=god=1|level=2"
              -DPLAYER=LATE|late.png
              "-DEXPECT_LOG=checkpoint passed: level 2 at 45 s|mission-complete: level 2, reward [0-9]+, next level 3|mission-tally: level 2,"
              "-DEXPECT_TALLY=2:${ZARVO_FOUGHT}")
# Parked in the enemies' path without god mode, started just before the
# first checkpoint: the ship dies past the first two (60 s and 86 s), the
# mission starts again from the last one passed, and later the player
# leaves it from the pause window
# (Escape, then "Main menu"); the game ends by itself.
zarvo_mission(mission_lost -DFRAMES=60000 "-DOPTIONS=level=1|offset=58"
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-lost.txt
              "-DEXPECT_LOG=checkpoint passed: level 1 at 60 s|checkpoint passed: level 1 at 86 s|mission-lost: level 1|mission-tally: level 1,|checkpoint restart: level 1 from 86 s|mission-aborted: level 1|mission-tally: level 1,"
              -DEXPECT_SNAPSHOTS=hint.png -DEXPECT_NO_SNAPSHOTS=late.png)
# A ship lost in a mission's opening, before its first checkpoint, goes back
# to the briefing, where the hull is repaired, instead of restarting
# damaged: a new pilot parked in the lane with the guns silent dies in
# mission 1's first minute and the briefing of level 1 opens again.
zarvo_mission(mission_lost_opening -DFRAMES=20000 -DMENU=1
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-lost-opening.txt
              "-DEXPECT_LOG=briefing: level 1, money 5000, faction none|mission-start: level 1|mission-lost: level 1 at [1-5]?[0-9][.]|mission-aborted: level 1|briefing: level 1, money 5000")
# A double click on the pause window's "Main menu", and rocket keys pressed
# while the screen fades out: the mission is aborted once and the briefing
# of level 1 opens again with the pilot's money (a second abort would have
# replaced it by the game's end, freeing the ship's lists the fading level
# still reads).
zarvo_mission(pause_double_click -DFRAMES=4200 -DMENU=1 -DOPTIONS=god=1
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/pause-double-click.txt
              "-DEXPECT_LOG=briefing: level 1, money 5000, faction none|mission-start: level 1|mission-aborted: level 1|briefing: level 1, money 5000|state: briefstate"
              "-DEXPECT_ONCE=mission-aborted: " -DEXPECT_SNAPSHOTS=briefing.png)
# Random input from the first mission on (run_random.cmake): clicks, often
# on the buttons that change screens, keys and the wheel, the same script
# run twice with the same seed. Both runs end cleanly and log the same
# lines. With these seeds the game once double clicked "Main menu" into
# freed memory, or let a click on the briefing on its way out play a sound
# it no longer had.
foreach(seed 2 6)
  zarvo_program(random_replay_${seed} random_${seed} ${CMAKE_CURRENT_SOURCE_DIR}/run_random.cmake
                -DFRAMES=6000 -DPREFIX=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/new-game.txt
                -DSTART=2500 -DEVENTS=150 -DEVENT_SEED=${seed})
endforeach()
# Started 100 s into the mission: the earlier waves are skipped and the
# checkpoints before the start count as passed at once.
zarvo_mission(mission_offset -DFRAMES=30000
              "-DOPTIONS=god=1|offset=100|level=1" "-DPLAYER=SNAPSHOT|3500|offset.png"
              "-DEXPECT_LOG=checkpoint passed: level 1 at 120 s|mission-complete: level 1, reward [0-9]+, next level 2|mission-tally: level 1,"
              "-DEXPECT_TALLY=1:enemies,shots" -DEXPECT_SNAPSHOTS=offset.png)
# Mission 3 started by options.ini: the same kind of sweeps break the gear
# wheel (about two minutes under the real guns), whose fall ends the tanks,
# and win the mission once its stones run out; Escape pressed in
# pairs now and then closes the completion box. The sweeps destroy more
# than one installation on the way.
zarvo_mission(mission_03 -DFRAMES=84000 "-DOPTIONS=god=1|level=3"
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-03.txt
              "-DEXPECT_LOG=gear-wheel broken: 1[0-9] parts destroyed|enemies destroyed: [1-9][0-9]* in level 3|mission-complete: level 3, reward [0-9]+, next level 4"
              "-DEXPECT_TALLY=3:enemies,installations>1"
              -DEXPECT_SNAPSHOTS=machines.png)
# Mission 5 started by options.ini: the player's sweeps over the lower half
# of the screen meet the planes of the domes and factories and the ships of
# the Plasmer factory and the hangar until the district is won; the arc's
# rings are among what they shoot away (gate.png: the gate's arms swinging
# over the ship's row near the end). The first dome's planes fall to the
# player's rockets on its deck; the second dome's, after the Plasmer
# factory's first ships, take off.
zarvo_mission(mission_05 -DFRAMES=72000 "-DOPTIONS=god=1|level=5"
              "-DPLAYER=Y|450-650|SNAPSHOT|24050|district.png|SNAPSHOT|43500|gate.png"
              "-DEXPECT_LOG=arc part destroyed: circle[12]|[a-z0-9]+ part destroyed: [a-z0-9-]+|factory02 sent a ship of plasmer.xml|cupola launched plane 3 of 3|hangar sent a ship of poganka.xml|mission-complete: level 5, reward [0-9]+, next level 6"
              "-DEXPECT_SNAPSHOTS=district.png|gate.png")
# Mission 4 started by options.ini: the sweeps break the laser barrier's
# generators, the threshers' rotors break by themselves before they come
# down to the ship's row, the sweeps break a thresher's cabin (which shows
# the player's shots) and the flames, and win the mission.
zarvo_mission(mission_04 -DFRAMES=72000 "-DOPTIONS=god=1|level=4"
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-04.txt
              "-DEXPECT_LOG=laser barrier broken down|thresher rotor broken|thresher-right rotor broken|thresher[a-z-]* part destroyed: helicopter-body|enemies destroyed: [1-9][0-9]* in level 4|mission-complete: level 4"
              -DEXPECT_SNAPSHOTS=hazards.png)
# Mission 4 without god mode from 28 s, the ship parked (guns silent) where
# the laser barrier's beam comes down across the middle: no enemy comes
# near, the beam reaches the ship at 40 s and takes its armour and shield,
# and the mission is lost there. The snapshots show the beam just above the
# ship with the HUD's bars full, and then over the ship with the shield and
# armour bars gone.
zarvo_mission(mission_04_beam -DFRAMES=7500 "-DOPTIONS=level=4|offset=28"
              "-DPLAYER=Y|420|X|430-450|NOFIRE|SNAPSHOT|5700|before.png|SNAPSHOT|5800|beam.png"
              "-DEXPECT_LOG=mission-lost: level 4 at 4[0-2][.]"
              "-DEXPECT_SNAPSHOTS=before.png|beam.png")
# The main menu after the opening: a pilot is made and kept in profile.dat,
# its window flies open and shut, "new game" leads on to the briefing and its
# map's "agree" to the mission.
zarvo_mission(main_menu -DFRAMES=4000 -DMENU=1
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/main-menu.txt
              "-DEXPECT_LOG=state: ComicsState|state: MainMenuState|state: briefstate|state: levelstate"
              "-DEXPECT_SNAPSHOTS=menu.png|profile.png|mission.png")
# A veteran's briefing (fixtures/profile/level-14.dat): the right button held
# over the task card's text box, the pointer moved above the card and the
# left button pressed there; the box takes that press as its own, and the
# game goes on to its frame limit.
zarvo_mission(textbox_press -DFRAMES=3000 -DMENU=1
              -DPROFILE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/profile/level-14.dat
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/textbox-press.txt
              "-DEXPECT_LOG=state: MainMenuState|briefing: level 14,")
# Started past the first checkpoint without god mode, the ship parked in the
# fire (the invisibility shield just after 60 s carries it past the checkpoint
# at 86 s): it dies, the level is replaced by a new one from the checkpoint
# (the old one deleted under the sanitizers), whose clock runs on from 86 s
# until the ship dies there too.
zarvo_mission(mission_restart -DFRAMES=30000
              "-DOPTIONS=level=1|offset=62"
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-restart.txt
              "-DEXPECT_LOG=checkpoint passed: level 1 at 86 s|mission-lost: level 1 at|checkpoint restart: level 1 from 86 s|mission-lost: level 1 at [0-9]+|checkpoint restart: level 1 from 86 s"
              -DEXPECT_SNAPSHOTS=hint.png)
# The final battle (mission 14 started by options.ini) in god mode, played
# as a player plays it: the guns swept along the lower screen, rockets, and
# Escape pressed now and then, by the ship a pilot who reached mission 14
# would fly (the quick-start fitting). The director's steps come one after
# another as the sky clears: the hangar carrier's core is laid bare, random
# flyers, the light interceptor and the rocket ship come, Boss9 follows the
# weapons system,
# the portal takes the ship, the campaign is finished (without a profile
# nothing is stored) and the ending returns to the publisher's logo; the run
# then starts the battle again. The player turns from the whole width to the
# middle, under Boss9's turrets, and back every 10 s, as one who works on a
# boss's guns (the portal about 40,000 frames in with this seed). Each boss
# shows its stages on the way, but for the rocket ship: frail (190 in all),
# it often falls on its way in, before its first flight (mission 11's run
# shows the flight).
set(ZARVO_FINAL_BATTLE_STEPS "final battle step: distract-ship|final battle step: mite|hangar carrier: core exposed|final battle step: generate|final battle step: interceptor-black-light.xml|interceptor lamp shots|final battle step: rocket-ship|final battle step: weapons-system|weapons system plasmer launched 1|weapons system plasmer launched 2|final battle: weapons system destroyed|final battle: boss-9 and stones|boss-9 sphere bomb|boss-9 laser|boss-9 [a-z]+ turret gun|boss-9 [a-z]+ turret gun|boss-9 burning hull|boss-9 shot down|final battle: portal|enemies destroyed: [1-9][0-9]* in level 14|final battle won: level 14|mission-complete: level 14, reward [0-9]+, next level 14$|mission-tally: level 14,")
zarvo_mission(final_battle -DFRAMES=130000
              "-DOPTIONS=god=1|level=14" "-DPLAYER=Y|420-640|X|40-880|200-820|PHASE|2500|LATE|late.png"
              "-DEXPECT_LOG=${ZARVO_FINAL_BATTLE_STEPS}|campaign finished: no current profile|state: EndingState|ending: back to the publisher's logo|state: LogoStatePellor")
# "zarvo editor": the curve editor instead of the opening. Clicks, a drag and
# the console's break and save as a developer types them write a curve file
# the game can read; the run ends at its frame limit without a warning.
zarvo_program(editor editor ${ZARVO_RUN_SCRIPT} -DFRAMES=200 -DARGS=editor
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/editor.txt
              "-DEXPECT_LOG=curve saved: data.config.curve.demo.xml"
              -DEXPECT_SNAPSHOTS=editor.png -DEXPECT_FILES=data/config/curve/demo.xml)
# The whole game as a player meets it, through the main menu (no level in
# options.ini): a new pilot's "new game", the map's "agree", mission 1 in god
# mode from 100 s (the player script's sweeps and Escape pairs win it and
# close its box), the briefing at level 2 with the profile saved (the first
# gift in the hold after the cargo), one record bought in the shop and paid,
# "off" to the main menu, which stores the result, and Escape there ends the
# game. Each state change prints its time.
zarvo_mission(whole_game -DFRAMES=28000 -DMENU=1
              "-DOPTIONS=god=1|offset=100"
              "-DPLAYER=NOOPENING|FROM|2700|UNTIL|23000|Y|730|LATE|late.png|EXTRA|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/whole-game.txt"
              "-DEXPECT_LOG=state: MainMenuState, leave [0-9.]+ ms, delete [0-9.]+ ms, enter [0-9.]+ ms$|briefing: level 1, money 5000, faction none|mission-start: level 1|mission-complete: level 1, reward [0-9]+, next level 2|mission-tally: level 1,|profile saved: Pilot, level 2, money 7500$|briefing: level 2, money 7500, faction zet|briefing hold: goods-01, armor-02$|briefing closed: level 2, money 2500$|main menu: result stored, level 2, money 2500$|state: MainMenuState|state: ExitGameState"
              "-DEXPECT_TALLY=1:enemies,shots" -DEXPECT_PROFILE=written
              "-DEXPECT_SNAPSHOTS=briefing.png|shop.png|paid.png|menu.png" -DEXPECT_NO_SNAPSHOTS=late.png)
set_tests_properties(program.whole_game PROPERTIES FIXTURES_SETUP whole_game_profile)
# A flight without a task (the map's "Passage") as a new pilot's first: the
# win closes with its message, pays the fixed reward, keeps the level and
# returns to the briefing with the profile saved (mission 1 from 100 s, as
# above).
zarvo_mission(passage_win -DFRAMES=24100 -DMENU=1
              "-DOPTIONS=god=1|offset=100"
              "-DPLAYER=NOOPENING|FROM|2700|UNTIL|23000|Y|730|EXTRA|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/passage.txt"
              "-DEXPECT_LOG=briefing: level 1, money 5000, faction none|mission-start: level 1|mission-complete: level 1, reward 8000, next level 1$|mission-tally: level 1,|profile saved: Pilot, level 1, money 8000$|briefing: level 1, money 8000, faction independent"
              -DEXPECT_PROFILE=written -DEXPECT_SNAPSHOTS=briefing.png)
# The next start on the profile.dat that run left: "new game" opens the
# briefing at level 2 with the money left after the purchase, and "off"
# stores back exactly what was loaded (the bought record still in the hold).
zarvo_mission(whole_game_again -DFRAMES=4500 -DMENU=1
              -DOPTIONS=god=1 -DPROFILE=${CMAKE_CURRENT_BINARY_DIR}/program_whole_game/profile.dat
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/whole-game-again.txt
              "-DEXPECT_LOG=briefing: level 2, money 2500,|briefing closed: level 2, money 2500$|main menu: result stored, level 2, money 2500$|state: ExitGameState"
              -DEXPECT_PROFILE=same -DEXPECT_SNAPSHOTS=hold.png -DEXPECT_NO_SNAPSHOTS=late.png)
set_tests_properties(program.whole_game_again PROPERTIES FIXTURES_REQUIRED whole_game_profile)
# A veteran at level 14 (fixtures/profile/level-14.dat, engine and radar
# fitted, the mission's three guns on the mounts): "new game", the map's
# "toPortal", the final battle won in god mode as program.final_battle wins
# it, the campaign finished and saved, the ending, a click and back to the
# publisher's logo.
zarvo_mission(whole_game_final -DFRAMES=170000 -DMENU=1
              -DOPTIONS=god=1 -DPROFILE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/profile/level-14.dat
              "-DPLAYER=NOOPENING|FROM|2700|Y|420-640|X|40-880|200-820|PHASE|2500|EXTRA|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/final-campaign.txt"
              "-DEXPECT_LOG=briefing: level 14, money 30000|mission-start: level 14|${ZARVO_FINAL_BATTLE_STEPS}|campaign finished: Veteran$|profile saved: Veteran, level 14|state: EndingState|ending: back to the publisher's logo|state: LogoStatePellor"
              -DEXPECT_PROFILE=written -DEXPECT_SNAPSHOTS=map-14.png)
# The whole campaign as a new player flies it, with only god=1 in
# options.ini: "new game", then for each briefing "Agree" (at the portal
# planet "To the portal"), each mission fought by the player script's
# sweeps along the bottom rows (below the map's buttons and the ship tab's
# slots, so that its held guns press none of them) and across the whole
# width, where the carriers' ships circle (a sweep that stops at x 880
# leaves a lone ship circling at x 910-980 in mission 6), to the ending and
# back to the logo; the main menu's Escape then ends the game. Between the
# rounds the player opens the ship tab and drags what lies in the hold's
# third and fourth rows, where the gifts' guns land (the first rows keep
# the armour, shield and launcher the first gifts bring), onto the empty
# wing mounts, then goes back to the map and agrees: a briefing that turns
# up in the middle of that round of clicks starts its mission with what
# was fitted so far. The single vulcan a new pilot starts with never
# finishes the final battle from these rows; the gifts' guns do. Each
# mission's start (with its fitting), complete and tally lines come in
# order with the profile saved after each, and nothing warns: a shop whose
# stock outgrows its slots for a pilot who never buys would.
set(ZARVO_CAMPAIGN_ROUTE "mission-start: level 1,|mission-complete: level 1, reward [0-9]+, next level 2$|mission-tally: level 1,|profile saved: Pilot, level 2,|mission-start: level 2,|mission-complete: level 2, reward [0-9]+, next level 3$|mission-tally: level 2,|profile saved: Pilot, level 3,|mission-start: level 3,|mission-complete: level 3, reward [0-9]+, next level 4$|mission-tally: level 3,|profile saved: Pilot, level 4,|mission-start: level 4,|mission-complete: level 4, reward [0-9]+, next level 5$|mission-tally: level 4,|profile saved: Pilot, level 5,|mission-start: level 5,|mission-complete: level 5, reward [0-9]+, next level 6$|mission-tally: level 5,|profile saved: Pilot, level 6,|mission-start: level 6,|mission-complete: level 6, reward [0-9]+, next level 7$|mission-tally: level 6,|profile saved: Pilot, level 7,|mission-start: level 7,|mission-complete: level 7, reward [0-9]+, next level 8$|mission-tally: level 7,|profile saved: Pilot, level 8,|mission-start: level 8,|mission-complete: level 8, reward [0-9]+, next level 9$|mission-tally: level 8,|profile saved: Pilot, level 9,|mission-start: level 9,|mission-complete: level 9, reward [0-9]+, next level 10$|mission-tally: level 9,|profile saved: Pilot, level 10,|mission-start: level 10,|mission-complete: level 10, reward [0-9]+, next level 11$|mission-tally: level 10,|profile saved: Pilot, level 11,|mission-start: level 11,|mission-complete: level 11, reward [0-9]+, next level 12$|mission-tally: level 11,|profile saved: Pilot, level 12,|mission-start: level 12,|mission-complete: level 12, reward [0-9]+, next level 13$|mission-tally: level 12,|profile saved: Pilot, level 13,|mission-start: level 13,|mission-complete: level 13, reward [0-9]+, next level 14$|mission-tally: level 13,|profile saved: Pilot, level 14,")
zarvo_mission(campaign -DFRAMES=1500000 -DMENU=1 -DOPTIONS=god=1
              "-DPLAYER=NOOPENING|FROM|2700|Y|722-760|X|40-990|CLICKS|415,32|900,435>171,339|415,32|900,435>553,339|415,32|757,435>171,339|415,32|757,435>553,339|415,32|900,351>171,339|415,32|900,351>553,339|95,32|670,617|870,667|LATE|late.png|EXTRA|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/campaign.txt"
              "-DEXPECT_LOG=briefing: level 1, money 5000, faction none|${ZARVO_CAMPAIGN_ROUTE}|briefing: level 14,|mission-start: level 14, money [0-9]+, fitted .*@[lr]|final battle won: level 14|mission-complete: level 14,|mission-tally: level 14,|campaign finished: Pilot$|profile saved: Pilot, level 14|state: EndingState|ending: back to the publisher's logo|state: LogoStatePellor"
              "-DEXPECT_TALLY=1:enemies|2:enemies|3:enemies|4:enemies|5:enemies|6:enemies|7:enemies|8:enemies|9:enemies|10:enemies|11:enemies|12:enemies|13:enemies|14:enemies"
              -DEXPECT_PROFILE=written -DEXPECT_NO_SNAPSHOTS=late.png)
set_tests_properties(program.campaign PROPERTIES LABELS campaign TIMEOUT 3600)
# A new pilot's first minute: without god mode, sweeping across the lower
# half with the guns held, the ship reaches the 60 s checkpoint alive in at
# least four of five seeds.
zarvo_program(first_minute first_minute ${CMAKE_CURRENT_SOURCE_DIR}/run_first_minute.cmake)
# A newcomer's mission 1 without god mode, started by options.ini (the
# quick-start fitting): the tests' player (guns held, rockets, a sweep along
# the lower screen; it knows nothing of the level) wins it within five
# minutes of play, restarts from checkpoints included, in at least three of
# five seeds; a ship parked in the lane that never fires dies and never wins.
zarvo_program(mission_01_newcomer mission_01_newcomer ${CMAKE_CURRENT_SOURCE_DIR}/run_wins.cmake
              -DFRAMES=78000 -DLEVEL=1 "-DSEEDS=1|2|3|4|5" -DMIN_WINS=3 -DOPTIONS=level=1 -DPLAYER=-)
zarvo_program(mission_01_parked mission_01_parked ${CMAKE_CURRENT_SOURCE_DIR}/run_wins.cmake
              -DFRAMES=48000 -DLEVEL=1 -DSEEDS=1 -DMAX_WINS=0 -DLOST=yes -DOPTIONS=level=1
              -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/mission-parked.txt)
# Mission 2 the same way, with the quick-start fitting of level 2: the Mite
# only passes over and leaves, so the mission ends soon after its last wave.
zarvo_program(mission_02_newcomer mission_02_newcomer ${CMAKE_CURRENT_SOURCE_DIR}/run_wins.cmake
              -DFRAMES=78000 -DLEVEL=2 "-DSEEDS=1|2|3|4|5" -DMIN_WINS=3 -DOPTIONS=level=2 -DPLAYER=-)
# A new pilot's own ship from "new game", its single vulcan, flown by a
# plain sweep over the whole width on the bottom row with the guns held (and
# the map's "agree" clicked now and then, as between missions): mission 1 is
# won within five minutes of play in at least three of five seeds. A gun too
# weak for the first flyers leaves the ship worn at its checkpoints, and the
# restarts eat the time.
zarvo_program(mission_01_new_pilot mission_01_new_pilot ${CMAKE_CURRENT_SOURCE_DIR}/run_wins.cmake
              -DFRAMES=77700 -DLEVEL=1 "-DSEEDS=1|2|3|4|5" -DMIN_WINS=3 -DMENU=1
              "-DPLAYER=HOLDFIRE|Y|730|X|20-980|NOOPENING|FROM|2700|CLICKS|670,617|EXTRA|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/program/new-game.txt")

# The dodger player of the balance table (scripts/win-table.py): its hops,
# pauses and fire pulses, drawn from the seed, and its clicks on "Agree";
# the middle-row pilot's slow sweep and the darter's rests and darts.
add_test(NAME scripts.player_script_dodger
         COMMAND ${CMAKE_COMMAND} -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/player_script_dodger
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/player_script_test.cmake)
# scripts/install-deps.sh waits for a package manager that holds apt's lock.
add_test(NAME scripts.install_deps_waits_for_lock
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_deps_lock_test.sh ${PROJECT_SOURCE_DIR}/scripts/install-deps.sh
                 ${CMAKE_CURRENT_BINARY_DIR}/install_deps_lock)

# The longest runs start first, so that on a machine of few cores none of
# them is left to run alone at the end (ctest orders by COST until it has
# timings of its own).
set_tests_properties(program.campaign PROPERTIES COST 600)
set_tests_properties(program.mission_01_newcomer program.mission_02_newcomer program.mission_01_new_pilot
                     PROPERTIES COST 250)
set_tests_properties(program.mission_08 program.final_battle program.whole_game_final program.mission_won
                     program.mission_13 program.first_minute PROPERTIES COST 90)

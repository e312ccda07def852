# The commands a fresh Debian machine needs: `make run` and `make test`, the Windows program's
# `make windows` and `make package-windows`, and the browser site's `make web` and `make serve-web`.
# Each installs what is missing first (only what its purpose needs), then builds with CMake: the
# Linux program in build/, the Windows program in build-windows/, the browser site in build-web/.
# The two cross builds run the Linux build's tools, so they are always built from the Linux build
# (cmake/VembaCrossBuilds.cmake), by these targets and by `make test` alike.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
JOBS  ?= $(shell nproc)
# Tests at once: one a core. Twice as many kept both cores busier but made no run shorter (each
# real-window test then takes about twice as long).
TEST_JOBS ?= $(JOBS)
DEPS  := ./scripts/install-deps.sh

.PHONY: configure run test bench soak frames package windows package-windows web serve-web clean

# Whether the Linux build also cross-builds the Windows program (VEMBA_WINDOWS) and the browser
# site (VEMBA_WEB), and where: every target that configures says it, so that what one target
# left in the cache never carries over.
ALSO_WINDOWS = OFF
ALSO_WEB = OFF

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMBA_WINDOWS=$(ALSO_WINDOWS) -DVEMBA_WEB=$(ALSO_WEB) \
	  -DVEMBA_WINDOWS_BUILD_DIR=$(abspath $(WINDOWS_BUILD)) -DVEMBA_WEB_BUILD_DIR=$(abspath $(WEB_BUILD)) \
	  $(CONFIGURE_FLAGS)

run:
	$(DEPS) run
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target vemba-kidney
	$(BUILD)/app/vemba-kidney

# Every test, the sanitized ones and the real-window ones included, in one ctest run; with them
# the Windows program's, cross-built beside (in the same build-windows/ as `make windows`) and
# run under Wine.
test:
	$(DEPS) run test windows web
	$(MAKE) configure ALSO_WINDOWS=ON ALSO_WEB=ON CONFIGURE_FLAGS="-DVEMBA_TEST_JOBS=$(TEST_JOBS) $(CONFIGURE_FLAGS)"
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

# The benchmarks, the Windows program's under Wine among them (bench/windows).
bench:
	$(DEPS) run bench windows web
	$(MAKE) configure ALSO_WINDOWS=ON ALSO_WEB=ON
	cmake --build $(BUILD) -j $(JOBS) --target run-benchmarks

# An hour of use (MINUTES) on each platform (PLATFORM: linux, wine, browser, or all three side by
# side): the tests' storm of input through their harness, memory looked at each minute, and the
# keys and Escape checked at the end (bench/soak). Logs in build/soak/.
MINUTES ?= 60
PLATFORM ?= all
soak:
	$(DEPS) run test windows web
	$(MAKE) configure ALSO_WINDOWS=ON ALSO_WEB=ON
	cmake --build $(BUILD) -j $(JOBS) --target soak-programs
	./bench/soak/soak.sh $(BUILD) $(MINUTES) $(PLATFORM)

frames:
	$(DEPS) run render
	$(MAKE) configure
	cmake --build $(BUILD) --target frames

# The Debian package, built from what it carries alone (packaging/), not the tests.
package:
	$(DEPS) run package
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target packaged
	cd $(BUILD) && cpack -G DEB

# The Windows program, vemba-kidney.exe: one executable that needs nothing beside it, and only it
# (its tests are built by `make test`).
windows:
	$(DEPS) run windows
	$(MAKE) configure ALSO_WINDOWS=ON
	cmake --build $(BUILD) -j $(JOBS) --target windows-program-shipped

# Its installer (per user, no administrator rights) and a zip of the executable alone.
package-windows: windows
	cd $(WINDOWS_BUILD) && cpack

# The browser site, build-web/site/: static files that any web server can host.
web:
	$(DEPS) run web
	$(MAKE) configure ALSO_WEB=ON
	cmake --build $(BUILD) -j $(JOBS) --target web-site-shipped

# Serves it on this machine's loopback address, for a browser here to open.
serve-web: web
	./scripts/serve-web.sh $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)

// The test programs read Node's environment (GYRO_SOURCE_DIR, TMPDIR, HOME) as native ones
// read theirs; emscripten would give them a fixed one.
Module["preRun"] = (Module["preRun"] || []).concat(() => Object.assign(ENV, process.env));

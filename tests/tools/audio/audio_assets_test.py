#!/usr/bin/env python3
"""The committed sounds under assets/Audio: exactly what tools/audio/make_audio.py makes, small, and
decoding to sounds that start and end in silence and music loops that join without a click.

  audio_assets_test.py SOURCE_DIR
"""
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[3]
FOLDER_BUDGET_BYTES = 1024 * 1024
EDGE_LIMIT = 0.02  # of full scale: an effect's first and last sample


def decoded(path, scratch):
    """The samples of an Ogg Vorbis file (mono) and its rate, through oggdec."""
    out = scratch / (path.stem + ".wav")
    subprocess.run(["oggdec", "--quiet", "--output", str(out), str(path)], check=True)
    with wave.open(str(out)) as reader:
        assert reader.getnchannels() == 1, path
        count = reader.getnframes()
        return struct.unpack("<%dh" % count, reader.readframes(count)), reader.getframerate()


class AudioAssetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.committed = SOURCE_DIR / "assets" / "Audio"
        cls.scratch_holder = tempfile.TemporaryDirectory(prefix="wordconnect-audio-")
        cls.scratch = pathlib.Path(cls.scratch_holder.name)
        cls.made = cls.scratch / "made"
        subprocess.run([sys.executable, str(SOURCE_DIR / "tools" / "audio" / "make_audio.py"), "--out", str(cls.made)],
                       check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch_holder.cleanup()

    def files(self, folder):
        return sorted(p.name for p in folder.iterdir())

    def test_the_script_makes_the_committed_files_byte_for_byte(self):
        self.assertEqual(self.files(self.made), self.files(self.committed))
        for name in self.files(self.committed):
            with self.subTest(name):
                self.assertEqual((self.made / name).read_bytes(), (self.committed / name).read_bytes(),
                                 "run tools/audio/make_audio.py and commit assets/Audio")

    def test_the_folder_stays_small(self):
        total = sum(p.stat().st_size for p in self.committed.iterdir())
        self.assertLess(total, FOLDER_BUDGET_BYTES)

    def test_effects_start_and_end_in_silence(self):
        for path in sorted(self.committed.glob("*.ogg")):
            if path.stem.startswith("music-"):
                continue
            with self.subTest(path.name):
                samples, _ = decoded(path, self.scratch)
                self.assertLess(abs(samples[0]) / 32767, EDGE_LIMIT)
                self.assertLess(abs(samples[-1]) / 32767, EDGE_LIMIT)
                self.assertGreater(max(abs(s) for s in samples) / 32767, 0.3, "too quiet")

    def test_music_loops_join_without_a_click(self):
        for path in sorted(self.committed.glob("music-*.ogg")):
            with self.subTest(path.name):
                samples, rate = decoded(path, self.scratch)
                self.assertGreater(len(samples) / rate, 15.0, "a loop long enough not to tire")
                steps = sorted(abs(samples[i] - samples[i - 1]) for i in range(1, len(samples)))
                # The jump from the last sample back to the first is no larger than the music's own.
                self.assertLessEqual(abs(samples[0] - samples[-1]), steps[int(0.999 * len(steps))])


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()

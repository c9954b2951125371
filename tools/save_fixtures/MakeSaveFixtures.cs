// Writes the save-file fixtures of data/testdata with the reference binary formatter, so the
// game's own stream writer and reader are checked against what that formatter really produces.
// Build and run with Mono (see make_save_fixtures.sh); the assembly must be named
// Assembly-Vastrel, the library the save records belong to.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class StarInfos {
    public const int TutorialLevelCountInList = 10;
    public List<int> starNumPerLevel = new List<int>();
    public int maxUnlockedChapter;
    [NonSerialized] public List<int> starNumPerChapter;
}

[Serializable]
public class ChallengeProgress {
    public Dictionary<int, int> maxPassedDict = new Dictionary<int, int>();
    public Dictionary<int, int> currentPassedDict = new Dictionary<int, int>();
}

public static class MakeSaveFixtures {
    static void Write(string folder, string name, object record) {
        using (var stream = File.Create(Path.Combine(folder, name)))
            new BinaryFormatter().Serialize(stream, record);
    }

    public static void Main(string[] args) {
        string folder = args[0];

        var stars = new StarInfos();
        foreach (int s in new[] {0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 1}) stars.starNumPerLevel.Add(s);
        stars.maxUnlockedChapter = 2;
        Write(folder, "star_infos.dat", stars);

        Write(folder, "star_infos_empty.dat", new StarInfos());

        // Room for sixteen, three counted.
        var roomy = new StarInfos();
        roomy.starNumPerLevel = new List<int>(16);
        roomy.starNumPerLevel.Add(0);
        roomy.starNumPerLevel.Add(3);
        roomy.starNumPerLevel.Add(2);
        roomy.maxUnlockedChapter = 1;
        Write(folder, "star_infos_capacity.dat", roomy);

        var progress = new ChallengeProgress();
        progress.maxPassedDict.Add(1, 10);
        progress.maxPassedDict.Add(3, 4);
        progress.currentPassedDict.Add(1, 10);
        progress.currentPassedDict.Add(3, 2);
        Write(folder, "challenge_progress.dat", progress);

        Write(folder, "challenge_progress_empty.dat", new ChallengeProgress());

        var older = new ChallengeProgress();
        older.maxPassedDict.Add(2, 5);
        older.currentPassedDict = null;
        Write(folder, "challenge_progress_no_current.dat", older);
    }
}

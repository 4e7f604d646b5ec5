# Publishing data items of a script's own: other plugins (and simhost --print, --events set/print) read
# and write them through the script's readers and writers. Also reads a simulator item at start.
import XPLMDataAccess


class Scriptorion:
    def XPluginStart(self):
        self.setting = 0
        self.samples = [1.5, 2.5, 3.5]
        # Readers and writers must be bound methods of this script; keep them.
        self.readSetting, self.writeSetting = self.ReadSetting, self.WriteSetting
        self.readSamples = self.ReadSamples
        self.settingItem = XPLMDataAccess.XPLMRegisterDataAccessor(
            self, "guide/item/setting", XPLMDataAccess.xplmType_Int, 1,
            self.readSetting, self.writeSetting,   # int
            None, None, None, None,                # float, double: not offered
            None, None,                            # int array
            None, None,                            # float array
            None, None,                            # bytes
            0, 0)
        self.samplesItem = XPLMDataAccess.XPLMRegisterDataAccessor(
            self, "guide/item/samples", XPLMDataAccess.xplmType_FloatArray, 0,
            None, None, None, None, None, None, None, None,
            self.readSamples, None, None, None, 0, 0)
        tail: list[str] = []
        XPLMDataAccess.XPLMGetDatab(XPLMDataAccess.XPLMFindDataRef("sim/aircraft/view/acf_tailnum"), tail, 0, 40)
        print("PublishedItem: tail number", tail[0])
        return "Published item", "guide.item", "Publishes a setting and a list of samples"

    def ReadSetting(self, refCon):
        return self.setting

    def WriteSetting(self, refCon, value):
        print("PublishedItem: setting written:", value)
        self.setting = value

    def ReadSamples(self, refCon, values, offset, maxCount):
        # values is None when the reader is asked for the item's size.
        if values is None:
            return len(self.samples)
        chosen = self.samples[offset:offset + maxCount]
        values.extend(chosen)
        return len(chosen)

    def XPluginStop(self):
        XPLMDataAccess.XPLMUnregisterDataAccessor(self, self.settingItem)
        XPLMDataAccess.XPLMUnregisterDataAccessor(self, self.samplesItem)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass

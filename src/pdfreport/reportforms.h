#ifndef REPORTFORMS_H
#define REPORTFORMS_H

// Which rows and which form of each section a report builder writes. The section contents are
// written once; a model or firmware generation is its parent's forms with a few rows changed
// (reportgenerations.cpp).
struct ReportForms
{
    enum DisplayRow { NoDisplayRow, SegmentDisplayRow, LcdRow };
    // Auxiliary output rows: none; interlock and muting count (VN); only when on hardware IO.
    enum AuxiliaryRows { NoAuxiliaryRows, FunctionAuxiliaryRows, HardwareInputAuxiliaryRows };
    // Interlock and muting: protections 1 and 2 of this device, or one block per zone.
    enum FunctionForm { PerDevice, PerZone };
    enum ReferenceForm { ToleranceOnly, ToleranceAndResponseTime, ReferenceZoneTolerance };
    // Zone table of an area: on/off response times (with the scan skip count, with warning
    // zones), or with the minimum detection width (warning zones with their own width, with
    // slave and master delays).
    enum AreaForm {
        ResponseTimes,
        ScanSkipAndResponseTimes,
        WarningZones,
        ZoneWidths,
        ZoneAndWarningWidths,
        ZoneWidthsAndDevices
    };
    enum DetectionForm { OwnOutputs, OwnOutputsAndSlaves, ZoneOutputs };
    // Static-input pattern pages: the speed pair alone; with the independent check and the
    // speeds per encoder; with the comment and per-encoder table; ZEB and FSoE limits.
    enum StaticPatternForm {
        SpeedOnly,
        IndependentCheckRow,
        CommentAndIndependentCheck,
        ZebAndFsoeVelocities
    };
    enum EncoderTableForm { WiredEncoders, ZebAndFsoeEncoders };
    enum MasterSlaveForm { PlainMasterSlave, CompatibilityMode, SlaveOutputTransmission };

    int versionType = -1;
    int sensorModel = 0;

    bool ethernetRows = true;
    bool tcpRetransmissionRow = false;
    bool fsoeAddressRow = false;
    bool areaInputModeRow = false;
    bool minDetectionWidthRow = true;
    bool laserOffRow = false;
    bool operationModeRow = true;
    DisplayRow displayRow = NoDisplayRow;
    AuxiliaryRows auxiliaryRows = NoAuxiliaryRows;
    bool contaminationRow = false;
    bool udpRows = false;

    bool edmSupported = true;
    bool masterSlaveSupported = true;
    bool encoderSupported = true;
    FunctionForm functions = PerDevice;
    bool interlockCommErrorRows = false;
    MasterSlaveForm masterSlave = PlainMasterSlave;

    EncoderTableForm encoderTable = WiredEncoders;
    bool patternComments = false; // pattern list and encoder-input pages, four-input grid
    StaticPatternForm staticPattern = SpeedOnly;

    ReferenceForm reference = ToleranceOnly;
    AreaForm area = ResponseTimes;
    bool timedErrorLog = false; // the log from power on with its time stamps
    DetectionForm detection = OwnOutputs;
};

#endif // REPORTFORMS_H

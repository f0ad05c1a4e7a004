/*
 * Builds four sections of the device profile as JSON objects with a fixed set of keys. Each
 * section function puts the values this platform knows into a small object and hands it to Build
 * together with the section's key table. Build walks the table, takes the known value where there
 * is one and otherwise asks Zero for a value of the key's kind. The tables therefore decide which
 * keys appear, and the section functions supply values for some of them. Device facts come from
 * UserDeviceInfo, app facts from AppInfo.
 */
#include "game/online/services/device/AppInfoSections.h"

#include "game/online/services/device/UserDeviceInfo.h"

#include <thread>

namespace device_profile {
namespace {
// The kind matters for a key without a known value, where it picks the zero to write. Name yields
// the same zero as Text; the tables use it for keys such as deviceType, orientation and
// shadowResolution.
enum class Kind { Text, Number, Decimal, Flag, Name };
struct Key {
    const char* name;
    Kind kind;
};

// The literals are typed so that a Number becomes an integer and a Decimal a floating-point value.
// Text and Name share the default branch, so a kind added to the enum without its own case would
// be written as text.
JsonValue Zero(Kind kind) {
    switch (kind) {
    case Kind::Number: return JsonValue(std::int64_t{0});
    case Kind::Decimal: return JsonValue(0.0);
    case Kind::Flag: return JsonValue(false);
    default: return JsonValue(std::string());
    }
}

/// Every key in order, each with its known value or its kind's zero.
template <size_t N>
JsonValue Build(const Key (&keys)[N], const JsonValue& known) {
    // The loop runs over the table, not over known, so a value set under a name the table lacks is
    // dropped without an error. For ApplicationInfo, version is found and taken over, while
    // targetFrameRate is not in known and becomes 0.
    auto section = JsonValue::Object();
    for (const auto& key : keys) {
        const auto* value = known.Find(key.name);
        // A known value goes in without a check against the key's kind, so the section function
        // must set the matching type. In the result, a real 0 or false looks the same as a value
        // that was not known.
        section.Set(key.name, value ? *value : Zero(key.kind));
    }
    return section;
}

// N is taken by Number, so Name goes by E. These stand after Build, whose own N is the length of
// the table.
constexpr Kind T = Kind::Text, N = Kind::Number, D = Kind::Decimal, F = Kind::Flag, E = Kind::Name;

// Names must match those set in SystemInfo letter for letter: a key renamed in one place falls
// back to its zero. The kind does not follow from the name, as supportsMultisampledTextures is a
// number while supportsShadows is a flag.
const Key SystemKeys[] = {
    {"batteryLevel", D},
    {"deviceModel", T},
    {"deviceName", T},
    {"operatingSystem", T},
    {"processorCount", N},
    {"processorFrequency", N},
    {"processorType", T},
    {"supportsAccelerometer", F},
    {"supportsAudio", F},
    {"supportsGyroscope", F},
    {"supportsInstancing", F},
    {"supportsMultiview", F},
    {"supportsShadows", F},
    {"supportsVibration", F},
    {"unsupportedIdentifier", T},
    {"deviceUniqueIdentifier", T},
    {"graphicsDeviceName", T},
    {"graphicsDeviceVendor", T},
    {"graphicsDeviceVersion", T},
    {"graphicsMemorySize", N},
    {"graphicsMultiThreaded", F},
    {"graphicsShaderLevel", N},
    {"maxCubemapSize", N},
    {"maxTextureSize", N},
    {"supports3DTextures", F},
    {"supports32bitsIndexBuffer", F},
    {"supportsAsyncCompute", F},
    {"supportsComputeShaders", F},
    {"supportsConservativeRaster", F},
    {"supportsGeometryShaders", F},
    {"supportsGpuRecorder", F},
    {"supportsGraphicsFence", F},
    {"supportsLocationService", F},
    {"supportsMipStreaming", F},
    {"supportsMotionVectors", F},
    {"supportsMultisampledTextures", N},
    {"supportsRayTracing", F},
    {"supportsSparseTextures", F},
    {"supportsTessellationShaders", F},
    {"systemMemorySize", N},
    {"constantBufferOffsetAlignment", N},
    {"graphicsDeviceID", N},
    {"hasMipMaxLevel", F},
    {"supportedRenderTargetCount", N},
    {"supports2DArrayTextures", F},
    {"supports3DRenderTextures", F},
    {"supportsCompressed3DTextures", F},
    {"supportsCubemapArrayTextures", F},
    {"supportsHardwareQuadTopology", F},
    {"supportsMultisampleAutoResolve", F},
    {"supportsSetConstantBuffer", F},
    {"usesLoadStoreActions", F},
    {"usesReversedZBuffer", F},
    {"graphicsDeviceVendorID", N},
    {"maxComputeBufferInputsCompute", N},
    {"maxComputeBufferInputsDomain", N},
    {"maxComputeBufferInputsFragment", N},
    {"maxComputeBufferInputsGeometry", N},
    {"maxComputeBufferInputsHull", N},
    {"maxComputeBufferInputsVertex", N},
    {"maxComputeWorkGroupSize", N},
    {"supportedRandomWriteTargetCount", N},
    {"supportsMultisampled2DArrayTextures", F},
    {"supportsRawShadowDepthSampling", F},
    {"supportsSeparatedRenderTargetsBlend", F},
    {"supportsStoreAndResolveAction", F},
    {"supportsTextureWrapMirrorOnce", N},
    {"graphicsUVStartsAtTop", F},
    {"maxComputeWorkGroupSizeX", N},
    {"maxComputeWorkGroupSizeY", N},
    {"maxComputeWorkGroupSizeZ", N},
    {"supportsAsyncGPUReadback", F},
    {"hasDynamicUniformArrayIndexingInFragmentShaders", F},
    {"hasHiddenSurfaceRemovalOnGPU", F},
    {"supportsRenderTargetArrayIndexFromVertexShader", F},
    {"batteryStatus", E},
    {"deviceType", E},
    {"npotSupport", E},
    {"copyTextureSupport", E},
    {"graphicsDeviceType", E},
    {"operatingSystemFamily", E},
    {"renderingThreadingMode", E},
};

// ApplicationInfo sets no isEditor, so the flag's zero is written, which agrees with
// AppInfo::IsEditor.
const Key ApplicationKeys[] = {
    {"genuine", F},
    {"identifier", T},
    {"version", T},
    {"companyName", T},
    {"dataPath", T},
    {"installerName", T},
    {"isEditor", F},
    {"isFocused", F},
    {"isPlaying", F},
    {"productName", T},
    {"engineVersion", T},
    {"cloudProjectId", T},
    {"consoleLogPath", T},
    {"genuineCheckAvailable", F},
    {"isBatchMode", F},
    {"isConsolePlatform", F},
    {"isMobilePlatform", F},
    {"persistentDataPath", T},
    {"runInBackground", F},
    {"streamingAssetsPath", T},
    {"targetFrameRate", N},
    {"temporaryCachePath", T},
    {"absoluteURL", T},
    {"buildGUID", T},
    {"platform", E},
    {"installMode", E},
    {"internetReachability", E},
    {"sandboxType", E},
    {"systemLanguage", E},
    {"backgroundLoadingPriority", E},
};

const Key ScreenKeys[] = {
    {"brightness", D},
    {"dpi", D},
    {"height", N},
    {"width", N},
    {"fullScreen", F},
    {"sleepTimeout", N},
    {"autorotateToPortrait", F},
    {"autorotateToLandscapeLeft", F},
    {"autorotateToLandscapeRight", F},
    {"autorotateToPortraitUpsideDown", F},
    {"orientation", E},
    {"currentResolution", T},
    {"fullScreenMode", E},
};

const Key QualityKeys[] = {
    {"antiAliasing", N},
    {"lodBias", D},
    {"shadowCascades", N},
    {"shadowDistance", D},
    {"softParticles", F},
    {"softVegetation", F},
    {"masterTextureLimit", N},
    {"maxQueuedFrames", N},
    {"particleRaycastBudget", N},
    {"pixelLightCount", N},
    {"realtimeReflectionProbes", F},
    {"shadowCascade2Split", D},
    {"streamingMipmapsActive", F},
    {"vSyncCount", N},
    {"asyncUploadBufferSize", N},
    {"asyncUploadPersistentBuffer", F},
    {"asyncUploadTimeSlice", N},
    {"billboardsFaceCameraPosition", F},
    {"shadowNearPlaneOffset", D},
    {"streamingMipmapsMemoryBudget", D},
    {"maximumLODLevel", N},
    {"streamingMipmapsAddAllCameras", F},
    {"streamingMipmapsMaxLevelReduction", N},
    {"streamingMipmapsRenderersPerFrame", N},
    {"resolutionScalingFixedDPIFactor", D},
    {"streamingMipmapsMaxFileIORequests", N},
    {"shadows", E},
    {"anisotropicFiltering", E},
    {"renderPipeline", T},
    {"shadowmaskMode", E},
    {"shadowProjection", E},
    {"shadowResolution", E},
    {"skinWeights", E},
    {"activeColorSpace", E},
    {"desiredColorSpace", E},
};
} // namespace

JsonValue SystemInfo() {
    auto known = JsonValue::Object();
    known.Set("deviceModel", UserDeviceInfo::DeviceModel());
    known.Set("deviceName", UserDeviceInfo::DeviceName());
    known.Set("operatingSystem", UserDeviceInfo::Platform());
    // hardware_concurrency returns 0 when the count cannot be determined, which then reads like an
    // unknown value.
    known.Set("processorCount", static_cast<std::int64_t>(std::thread::hardware_concurrency()));
    known.Set("unsupportedIdentifier", std::string("n/a"));
    known.Set("deviceUniqueIdentifier", UserDeviceInfo::Udid());
    // RamSize is in kB and this key in MB, rounded down: 16384000 becomes 16000. The -1 of an
    // unreadable memory file is written as 0.
    known.Set("systemMemorySize", UserDeviceInfo::RamSize() < 0 ? std::int64_t{0} : UserDeviceInfo::RamSize() / 1024);
    known.Set("deviceType", UserDeviceInfo::DeviceType());
    // The same text as operatingSystem and as platform in ApplicationInfo, so a change to
    // UserDeviceInfo::Platform shows in all three.
    known.Set("operatingSystemFamily", UserDeviceInfo::Platform());
    return Build(SystemKeys, known);
}

JsonValue ApplicationInfo() {
    auto known = JsonValue::Object();
    known.Set("version", AppInfo::AppVersion());
    known.Set("productName", std::string("Pantrova"));
    known.Set("isPlaying", true);
    known.Set("platform", UserDeviceInfo::Platform());
    known.Set("systemLanguage", AppInfo::SystemLanguage());
    return Build(ApplicationKeys, known);
}

JsonValue ScreenInfo() {
    // With nothing known, every lookup misses and the kinds alone decide the result: width is 0,
    // dpi 0.0 and fullScreen false. A reader of the profile must not take these for measurements.
    return Build(ScreenKeys, JsonValue::Object());
}

JsonValue QualitySettingsInfo() {
    auto known = JsonValue::Object();
    // The one key of this section that gets a value; the rest fall to their zeros, such as 0 for
    // vSyncCount.
    known.Set("renderPipeline", std::string("xxx"));
    return Build(QualityKeys, known);
}
} // namespace device_profile

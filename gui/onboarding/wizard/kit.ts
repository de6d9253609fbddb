// The UI-kit pieces the wizard uses, in one place.
export { BrandLockup, buildAvatarUrl as avatarSrc, cn } from "../../core/ui";

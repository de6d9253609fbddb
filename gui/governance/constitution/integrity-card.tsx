import { formatMinutesAgo, shortenHash } from "./derive";
import type { ConstitutionMeta } from "./records";
import { FieldRow, Note, SectionCard, type LockedReason } from "./section-card";
import { SECTION_TEXTS } from "./texts";

export function IntegrityCard({ meta, now, locked }: { meta: ConstitutionMeta; now: number; locked: LockedReason }) {
  const texts = SECTION_TEXTS.integrity;
  return (
    <SectionCard title={texts.title} description={texts.description} locked={locked}>
      <FieldRow label="Signed by">
        <bdi>{meta.signedBy}</bdi>
      </FieldRow>
      <FieldRow label="Signed at">{formatMinutesAgo(meta.signedAt, now)}</FieldRow>
      <FieldRow label="Signer">ZELK</FieldRow>
      <FieldRow label="Algorithm">{meta.hash ? "SHA-256 + HMAC" : "not loaded"}</FieldRow>
      <FieldRow label="Hash chain">
        <span className="font-mono" data-testid="hash-chain">
          <span title={meta.previousHash}>{shortenHash(meta.previousHash)}</span>
          {" → "}
          <span title={meta.hash}>{shortenHash(meta.hash)}</span>
        </span>
      </FieldRow>
      <Note>{texts.note}</Note>
    </SectionCard>
  );
}

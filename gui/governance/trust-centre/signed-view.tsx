// Focus "signed": what signing means, then the signed-actions panel over the whole audit list.

import { SignedActionsPanel } from "./signed-actions-panel";
import { FocusHeader } from "./focus-header";
import { SIGNED_NOTE } from "./trust-texts";
import { TrustNote } from "./trust-note";
import type { TrustData } from "./use-trust-data";

export function SignedView({ data }: { data: TrustData }) {
  return (
    <>
      <FocusHeader title="Signed Actions" subtitle={`${data.signed.toLocaleString()} actions signed`} onBack={() => data.openFocus()} />
      <TrustNote question={'What does "signed" mean?'}>{SIGNED_NOTE}</TrustNote>
      <SignedActionsPanel
        totalSigned={data.signed}
        totalHash={data.signed}
        scopeViolations={data.scopeViolations}
        auditEntries={data.audit}
      />
    </>
  );
}

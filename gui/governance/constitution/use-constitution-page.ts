// The constitution page's own state: loaded once when it opens, replaced only by a signed
// amendment, lost when it closes.

import { useCallback, useRef, useState } from "react";
import { getRoute, postRoute } from "../../core/api";
import { isRecord } from "../../core/guards";
import { useOnceOnOpen } from "../../core/ui";
import { askAdvisor } from "./advisor";
import { authorizeAmendment, withRecord } from "./amendments";
import { amendmentHistoryFrom, complianceSummaryFrom, constitutionMetaFrom, constitutionRulesFrom } from "./derive";
import {
  DEFAULT_RULES,
  EMPTY_COMPLIANCE,
  EMPTY_META,
  type AdvisorMessage,
  type AmendmentRecord,
  type ComplianceReport,
  type ComplianceSummary,
  type ConstitutionMeta,
  type ConstitutionRules,
  type ConstitutionVersion,
  type PendingAmendment,
  type StewardConstitution,
} from "./records";
import { ADVISOR_TEXTS } from "./texts";

interface Signed {
  raw: StewardConstitution | null;
  meta: ConstitutionMeta;
  rules: ConstitutionRules;
}

const UNSIGNED: Signed = { raw: null, meta: EMPTY_META, rules: DEFAULT_RULES };

function signedFrom(raw: StewardConstitution): Signed {
  return { raw, meta: constitutionMetaFrom(raw), rules: constitutionRulesFrom(raw) };
}

const noReply = () => undefined;

export interface ConstitutionPageState extends Signed {
  history: AmendmentRecord[];
  compliance: ComplianceSummary;
  pending: PendingAmendment | null;
  messages: AdvisorMessage[];
  authorizing: boolean;
  propose(amendment: PendingAmendment | null): void;
  cancel(): void;
  authorize(ownerName: string): Promise<void>;
  ask(question: string): void;
}

export function useConstitutionPage(clock: () => number = Date.now): ConstitutionPageState {
  const [signed, setSigned] = useState<Signed>(UNSIGNED);
  const [history, setHistory] = useState<AmendmentRecord[]>([]);
  const [compliance, setCompliance] = useState<ComplianceSummary>(EMPTY_COMPLIANCE);
  const [pending, setPending] = useState<PendingAmendment | null>(null);
  const [messages, setMessages] = useState<AdvisorMessage[]>(() => [
    { id: `advisor_${clock()}`, from: "advisor", text: ADVISOR_TEXTS.greeting },
  ]);
  const [authorizing, setAuthorizing] = useState(false);
  const isOpen = useRef<() => boolean>(() => true);

  useOnceOnOpen((open) => {
    isOpen.current = open;
    void Promise.all([
      getRoute<StewardConstitution>("steward/constitution/get").catch(noReply),
      getRoute<ConstitutionVersion[]>("steward/constitution/history").catch(noReply),
      getRoute<ComplianceReport>("steward/compliance/check").catch(noReply),
    ]).then(([constitution, versions, report]) => {
      if (!open()) return;
      if (isRecord(constitution)) setSigned(signedFrom(constitution));
      if (Array.isArray(versions) && versions.length > 0) setHistory(amendmentHistoryFrom(versions));
      if (isRecord(report)) setCompliance(complianceSummaryFrom(report));
    });
  });

  const say = useCallback(
    (text: string) => {
      setMessages((list) => [...list, { id: `advisor_${clock()}`, from: "advisor", text }]);
    },
    [clock],
  );

  const authorize = useCallback(
    async (ownerName: string) => {
      if (!pending || authorizing) return;
      setAuthorizing(true);
      const outcome = await authorizeAmendment({ raw: signed.raw, amendment: pending, ownerName, post: postRoute });
      if (!isOpen.current()) return;
      setAuthorizing(false);
      setPending(null);
      if (outcome.kind === "signed") {
        setSigned(signedFrom(outcome.constitution));
        setHistory((list) => withRecord(list, outcome.record));
      }
      say(outcome.text);
    },
    [pending, authorizing, signed.raw, say],
  );

  const ask = useCallback(
    (question: string) => {
      if (question.trim() === "") return;
      const turn = askAdvisor(question, signed.rules, clock());
      setMessages((list) => [...list, turn.owner, turn.reply]);
      if (turn.pending) setPending(turn.pending);
    },
    [signed.rules, clock],
  );

  return {
    ...signed,
    history,
    compliance,
    pending,
    messages,
    authorizing,
    propose: (amendment) => {
      if (amendment) setPending(amendment);
    },
    cancel: () => setPending(null),
    authorize,
    ask,
  };
}
